#include "dsp/modulation/LfoModulator.h"

#include <juce_dsp/juce_dsp.h>

namespace nrl
{
float LfoModulator::getValue() const noexcept
{
    if (! enabled)
        return 0.0f;

    return scale * shapeValue (shape, (float) sync.getPhase());
}

float LfoModulator::shapeValue (LfoShape shape, float phase) noexcept
{
    using Approximations = juce::dsp::FastMathApproximations;

    // The approximations hold between -pi and pi, so a cycle is walked over
    // that interval: Sine starts at 0 going negative, Cosine starts at -1.
    const auto x = 6.2831855f * phase - 3.1415927f;

    switch (shape)
    {
        case LfoShape::Sine:   return Approximations::sin (x);
        case LfoShape::Cosine: return Approximations::cos (x);
        case LfoShape::Bounce: return 2.0f * Approximations::sin (3.1415927f * phase) - 1.0f;
        case LfoShape::Square: return phase >= 0.5f ? 1.0f : -1.0f;
        case LfoShape::Saw:    return 2.0f * phase - 1.0f;
        case LfoShape::Triangle:
        {
            auto t = 2.0f * phase;

            if (t >= 1.0f)
                t = 2.0f - t;

            return 2.0f * t - 1.0f;
        }
    }

    return 0.0f;
}

} // namespace nrl
