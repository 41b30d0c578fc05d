#pragma once

namespace kra::dsp
{
/** A filter made of second-order stages designed in direct form and run in
    state-variable form.

    The owner picks the design with setFilterType() and calls
    calculateCoefficients (frequency, q) whenever frequency or q change; the
    stages' ramps then carry them to the new design over 5 ms. Frequencies are
    in Hz. Designs and processing run on the audio thread; setNumStages() may
    allocate (up to 64 stages the pole list is preallocated).
*/
class CascadedIIRFilter : public IFilter
{
public:
    enum class Type
    {
        LowPass = 0,
        HighPass = 1,
        BandPass = 2,
        BandStop = 3
    };

    CascadedIIRFilter();
    ~CascadedIIRFilter() override;

    /** Clears every stage's signal state and stored design; ramps stay. */
    virtual void reset();
    /** Stores the rate and gives every ramp its 5 ms length; designs are not
        recomputed. */
    virtual void setSampleRate (double sampleRate);
    virtual void calculateLowPassCoefficients (double frequency, double q) = 0;
    virtual void calculateHighPassCoefficients (double frequency, double q) = 0;
    virtual float getNormalizer() const;
    /** Pole m (1 ... number of stages) of the prototype whose order is the
        number of stages. */
    virtual std::complex<double> calculateFoSPole (size_t m, double q) const = 0;
    /** Pole pair m of the prototype of twice that order. */
    virtual std::pair<std::complex<double>, std::complex<double>> calculateSoSPole (size_t m, double q) const = 0;

    /** Keeps existing stages, zero-fills new ones (their first design applies
        at once, later ones glide) and drops the surplus; designs nothing. */
    void setNumStages (size_t numStages);
    /** Installs the type's design as calculateCoefficients; an unknown value
        gives the low-pass. Designs nothing. */
    void setFilterType (Type type);

    /** q is the bandwidth in kHz; every stage gets unit gain at the centre. */
    void calculateBandPassCoefficients (double frequency, double q);
    /** q is the bandwidth in kHz; every stage gets unit gain at 0 Hz. */
    void calculateBandStopCoefficients (double frequency, double q);

    std::vector<Stage>& getStages() noexcept { return stages; }
    const std::vector<Stage>& getStages() const noexcept { return stages; }
    double getSampleRate() const noexcept { return sampleRate; }

protected:
    double sampleRate = 0.0;
    std::vector<Stage> stages;

public:
    /** The design installed by setFilterType(), taking (frequency, q). */
    std::function<void (double frequency, double q)> calculateCoefficients;

private:
    void calculateBandCoefficients (double frequency, double q, bool bandStop);

    // Working list of the band designs, reserved so that they never allocate.
    std::vector<std::complex<double>> poles;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CascadedIIRFilter)
};

} // namespace kra::dsp
