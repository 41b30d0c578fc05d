#pragma once

namespace kra::dsp
{
/** Butterworth designs on the cascaded state-variable stages.

    Starts at 48 kHz with one low-pass stage whose ramps have length 0 until
    the owner's first setSampleRate(). q shapes the stages: stage i uses
    (q^2)^(1 / (i + 1)^(i + 1)), so one stage at q = 1/sqrt(2) has a quality
    factor of half the classic value.
*/
class ButterFilter : public CascadedIIRFilter
{
public:
    ButterFilter();
    ~ButterFilter() override;

    void calculateLowPassCoefficients (double frequency, double q) override;
    void calculateHighPassCoefficients (double frequency, double q) override;
    std::complex<double> calculateFoSPole (size_t m, double q) const override;
    std::pair<std::complex<double>, std::complex<double>> calculateSoSPole (size_t m, double q) const override;

private:
    void calculateButterworthCoefficients (double frequency, double q, bool highPass);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButterFilter)
};

} // namespace kra::dsp
