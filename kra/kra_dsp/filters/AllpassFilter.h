#pragma once

namespace kra::dsp
{
/** A cascade of identical second-order allpass sections: phase dispersion at
    unit gain. Starts with no stages and sample rate 0; the owner sets both
    before designing. Audio thread, except setNumStages(), which allocates
    when the cascade grows.
*/
class AllpassFilter
{
public:
    void setSampleRate (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        setStageRampLengths (stages, sampleRate);
    }

    /** New stages start zeroed, take their first design at once and glide
        to later ones; the surplus is dropped. */
    void setNumStages (size_t numStages) { setStageCount (stages, numStages, sampleRate); }

    /** Gives every stage the same allpass at frequency (Hz) with quality q. */
    void calculateAllpassCoefficients (double frequency, double q) noexcept
    {
        if (stages.empty())
            return;

        const auto k = std::tan (limitDesignFrequency (frequency, sampleRate) * juce::MathConstants<double>::pi / sampleRate);
        const auto a0 = k / q + 1.0 + k * k;
        const auto b0 = 1.0 - k / q + k * k;
        const auto b1 = 2.0 * k * k - 2.0;

        std::array<double, 3> numerator { b0, b1, a0 };
        std::array<double, 3> denominator { a0, b1, b0 };

        if (a0 != 0.0)
        {
            const auto scale = 1.0 / a0;
            numerator = { b0 * scale, b1 * scale, a0 * scale };
            denominator = { a0 * scale, b1 * scale, b0 * scale };
        }

        for (auto& stage : stages)
            stage.setDesign (numerator, denominator);
    }

    float processSample (float x) noexcept { return processStages (stages, x); }

    std::vector<Stage>& getStages() noexcept { return stages; }
    const std::vector<Stage>& getStages() const noexcept { return stages; }
    double getSampleRate() const noexcept { return sampleRate; }

private:
    double sampleRate = 0.0;
    std::vector<Stage> stages;
};

} // namespace kra::dsp
