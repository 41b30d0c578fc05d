/*
 * Turns a shape choice and a voice count into the initial points of one vector space and forwards
 * modulation to its four transforms. A change of either input is stored first, then
 * generateAndSetInitialShape picks a generator. The open shapes share generateOpen and differ in
 * the function that maps a running value to a point; the circle walks an angle instead. Only
 * initial points are written here, so the transformed ones follow at the processor's next
 * performTransformation.
 */
#include "VectorSpaceController.h"

#include "parameters/ParameterHelpers.h"

#include <cmath>

namespace nrl
{
// Identifiers count transforms from 1, the processor's array from 0. The elements are built in
// place, as a controller can be neither copied nor moved.
VectorSpaceController::VectorSpaceController (ParameterDirector& director, int space, VectorSpaceProcessor& processorToControl)
    : processor (&processorToControl),
      transformControllers { TransformController (director, TransformController::ParameterIds (space, 1), processorToControl.transforms[0]),
                             TransformController (director, TransformController::ParameterIds (space, 2), processorToControl.transforms[1]),
                             TransformController (director, TransformController::ParameterIds (space, 3), processorToControl.transforms[2]),
                             TransformController (director, TransformController::ParameterIds (space, 4), processorToControl.transforms[3]) }
{
    auto& shapeOptions = director.publicDirector.addChoice (ParameterIds (space).shape.toIdentifier(),
                                                            ParameterHelpers::enumToStringArray<VectorSpaceShapes>(),
                                                            0);
    shapeOptions.onChange = [this] (float value)
    {
        // A NaN from the host names no shape; the points stay as they are.
        if (std::isnan (value))
            return;

        // Stored before generating, because the generator choice reads it, also when the voice
        // count changes later.
        shape = (int) std::round (value);
        generateAndSetInitialShape();
    };
}

void VectorSpaceController::setVoiceCount (int voices) noexcept
{
    // Limited while still signed: a negative count cast to size_t would become huge.
    processor->voiceCount = (std::size_t) juce::jlimit (0, (int) MaxVoices, voices);
    generateAndSetInitialShape();
}

float VectorSpaceController::getSegmentLength (float length, bool closed) const noexcept
{
    const auto voices = (float) processor->voiceCount;

    // A closed shape has as many gaps as voices, an open one has one fewer: 5 voices over a length
    // of 2 give steps of 0.5, from -1 to 1. With 0 voices generateAndSetInitialShape returns
    // before it would divide here.
    if (closed || processor->voiceCount <= 1)
        return length / voices;

    return length / (voices - 1.0f);
}

void VectorSpaceController::generateAndSetInitialShape() noexcept
{
    if (processor->voiceCount <= 1)
    {
        for (auto& x : processor->initial.getX())
            x = 0.0f;
        for (auto& y : processor->initial.getY())
            y = 0.0f;
        return;
    }

    switch (static_cast<VectorSpaceShapes> (shape))
    {
        case VectorSpaceShapes::Circle:     generateCircle(); break;
        case VectorSpaceShapes::Horizontal: generateHorizontal(); break;
        case VectorSpaceShapes::Vertical:   generateVertical(); break;
        case VectorSpaceShapes::Identity:   generateIdentity(); break;
        case VectorSpaceShapes::Inverse:    generateInverse(); break;
        case VectorSpaceShapes::Curves:     generateCurves(); break;
        case VectorSpaceShapes::Pyramid:    generatePyramid(); break;
        default: break;
    }
}

template <typename PointFunction>
void VectorSpaceController::generateOpen (PointFunction&& pointAt) noexcept
{
    auto x = processor->initial.getX();
    auto y = processor->initial.getY();
    const auto step = getSegmentLength (2.0f, false);

    // Summed rather than computed as -1 + i * step, so every point lands
    // where the running sum puts it.
    auto v = -1.0f;

    // The spans cover all 16 points, so those past the voice count run on beyond 1: with 5 voices
    // the sixth gets 1.5.
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
    {
        const auto p = pointAt (i, v);
        x[i] = p.x;
        y[i] = p.y;
        v += step;
    }
}

void VectorSpaceController::generateCircle() noexcept
{
    // Starts at (0, 1) and runs clockwise; x and y each take their own pass.
    const auto step = getSegmentLength (6.2831855f, true);

    // With 4 voices the step is a quarter turn: about (0, 1), (1, 0), (0, -1), (-1, 0), and the
    // fifth point comes round to the first.
    auto angle = 0.0f;
    for (auto& x : processor->initial.getX())
    {
        x = std::sin (angle);
        angle += step;
    }

    // Restarts so that each y pairs with the angle of its x.
    angle = 0.0f;
    for (auto& y : processor->initial.getY())
    {
        y = std::cos (angle);
        angle += step;
    }
}

void VectorSpaceController::generateHorizontal() noexcept
{
    generateOpen ([] (std::size_t, float v) { return VectorSpace::Vector { v, 0.0f }; });
}

void VectorSpaceController::generateVertical() noexcept
{
    generateOpen ([] (std::size_t, float v) { return VectorSpace::Vector { 0.0f, v }; });
}

void VectorSpaceController::generateIdentity() noexcept
{
    generateOpen ([] (std::size_t, float v) { return VectorSpace::Vector { v, v }; });
}

void VectorSpaceController::generateInverse() noexcept
{
    generateOpen ([] (std::size_t, float v) { return VectorSpace::Vector { v, -v }; });
}

void VectorSpaceController::generateCurves() noexcept
{
    // x is v squared with its sign kept and y is sin (v pi / 2): a v of -0.5 gives about (-0.25,
    // -0.71).
    generateOpen ([] (std::size_t, float v)
                  { return VectorSpace::Vector { std::abs (v) * v, std::sin ((v + 1.0f) * 3.1415927f * 0.5f + (-1.5707964f)) }; });
}

void VectorSpaceController::generatePyramid() noexcept
{
    // Even points lie on the y axis, odd ones on the x axis: 5 voices give (0, -1), (-0.5, 0), (0,
    // 0), (0.5, 0), (0, 1).
    generateOpen ([] (std::size_t i, float v)
                  { return i % 2 == 0 ? VectorSpace::Vector { 0.0f, v } : VectorSpace::Vector { v, 0.0f }; });
}

void VectorSpaceController::applyModulators (const MonoModulators::ValueTable& table) const noexcept
{
    for (const auto& controller : transformControllers)
        controller.applyModulators (table);
}

} // namespace nrl
