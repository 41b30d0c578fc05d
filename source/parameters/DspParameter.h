#pragma once

#include "ModulatorsImpl.h"
#include "ParameterDirector.h"
#include "ParameterId.h"

#include <span>

namespace nrl
{
/** A host-visible base value from 0 to 1 plus six hidden amounts, one per
    vector-space coordinate, giving one value per voice. Its parameters'
    on-change functions write into this object, so it must live as long as the
    processor that owns them and never move. */
struct DspParameter
{
    /** Defines the base on the public director and the six amounts
        (identifier + "_" + modulator name) on the internal one. */
    DspParameter (ParameterDirector& director,
                  const ParameterId& id,
                  float defaultValue,
                  const kra::ValueToTextFunction& valueToText,
                  const kra::TextToValueFunction& textToValue = {});

    /** Audio thread: every voice's value from the three spaces' transformed
        points (16 each), so all 16 values are computed. Spaces is the dsp's
        VectorSpaceProcessors; a template, so that the parameters need no
        header of the layer above them. */
    template <typename Spaces>
    void calculateValues (const Spaces& spaces) noexcept
    {
        calculateValues (spaces[0].transformed.getX(),
                         spaces[0].transformed.getY(),
                         spaces[1].transformed.getX(),
                         spaces[1].transformed.getY(),
                         spaces[2].transformed.getX(),
                         spaces[2].transformed.getY());
    }

    /** Audio thread: the values of the first n voices, n being the shortest
        span's length (16 at most), from the coordinates in PolyModulatorId
        order; the other values keep what they held. */
    void calculateValues (std::span<const float> x1,
                          std::span<const float> y1,
                          std::span<const float> x2,
                          std::span<const float> y2,
                          std::span<const float> x3,
                          std::span<const float> y3) noexcept;

    float base = 0.0f;
    std::array<float, NumPolyModulators> amounts {};
    /** 0 .. 1 per voice, as last computed. */
    PolyValues values {};

    JUCE_DECLARE_NON_COPYABLE (DspParameter)
};

} // namespace nrl
