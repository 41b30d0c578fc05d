#pragma once

namespace kra::dsp
{
/** An attack-decay-sustain-release envelope between 0 and 1 with shaped
    segments: attack sqrt(t), decay and release t^2. Times are in
    milliseconds; lengths follow the sample rate. Audio thread; nothing here
    allocates once setSampleRate() has run.
*/
class Adsr
{
public:
    struct Parameters
    {
        float attackMs = 0.0f;
        float decayMs = 0.0f;
        float sustainLevel = 1.0f;
        float releaseMs = 0.0f;
    };

    enum class PhaseState
    {
        Idle,
        Running,
        Done
    };

    Adsr();

    /** Stores the rate-dependent values and installs the segment curves. */
    void setSampleRate (double sampleRate);
    void setParameters (const Parameters& newParameters) noexcept { parameters = newParameters; }

    /** Every phase idle, every segment back at its start. */
    void reset() noexcept;

    /** Rises from where the release left off to 1. */
    void startAttack() noexcept;
    /** Falls from the present value to 0. */
    void startRelease() noexcept;
    /** Moves on by one sample and returns the envelope's value. */
    float getNextValue() noexcept;

    bool isAttackIdle() const noexcept { return attackState == PhaseState::Idle; }

private:
    struct Segment
    {
        void start (float from, float to, float lengthInSamples) noexcept;
        float advance() noexcept;
        bool isComplete() const noexcept { return progress >= 1.0f; }

        std::function<float (float)> curve;
        float sampleRateReciprocal = 0.0f;
        float samplesPerMs = 0.0f;
        int counter = 0;
        float progress = 0.0f;
        float startValue = 0.0f;
        float endValue = 0.0f;
        float length = 0.0f;
        float value = 0.0f;
    };

    void installCurves();

    Parameters parameters;
    Segment attack;
    Segment decay;
    Segment release;
    PhaseState attackState = PhaseState::Idle;
    PhaseState decayState = PhaseState::Idle;
    PhaseState sustainState = PhaseState::Idle;
    PhaseState releaseState = PhaseState::Idle;
};

} // namespace kra::dsp
