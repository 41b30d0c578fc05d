#pragma once

#include "TransformController.h"
#include "VectorSpaceParameterIds.h"
#include "VectorSpaceProcessor.h"
#include "VectorSpaceShapes.h"

namespace nrl
{
/** Owns one vector space's parameters: the initial shape and the four
    transforms. It writes the initial points for the shape and the voice
    count, and once per section the transforms' modulated amounts. Audio
    thread only after construction; must not move. */
class VectorSpaceController
{
public:
    using ParameterIds = VectorSpaceParameterIds;

    /** Defines the four transforms' parameters, then the shape choice. */
    VectorSpaceController (ParameterDirector& director, int space, VectorSpaceProcessor& processor);

    /** Sets the processor's voice count, kept within 0 .. 16, and regenerates
        the initial shape. */
    void setVoiceCount (int voices) noexcept;

    /** Writes all 16 initial points from the shape and the voice count; the
        first voice-count points are the voices', the rest continue the
        progression. One voice or none puts every point at the origin; a shape
        value outside the known ones leaves the points as they are. */
    void generateAndSetInitialShape() noexcept;

    /** length / voices for a closed shape or at most one voice, otherwise
        length / (voices - 1). */
    float getSegmentLength (float length, bool closed) const noexcept;

    void generateCircle() noexcept;
    void generateHorizontal() noexcept;
    void generateVertical() noexcept;
    void generateIdentity() noexcept;
    void generateInverse() noexcept;
    void generateCurves() noexcept;
    void generatePyramid() noexcept;

    /** Audio thread, once per section: X and Y of every transform. */
    void applyModulators (const MonoModulators::ValueTable& table) const noexcept;

private:
    /** Fills every point from a running value that starts at -1 and grows by
        the open step after each point. */
    template <typename PointFunction>
    void generateOpen (PointFunction&& pointAt) noexcept;

    VectorSpaceProcessor* processor;
    int shape = static_cast<int> (VectorSpaceShapes::Circle);
    std::array<TransformController, VectorSpaceProcessor::NumTransforms> transformControllers;

    JUCE_DECLARE_NON_COPYABLE (VectorSpaceController)
};

} // namespace nrl
