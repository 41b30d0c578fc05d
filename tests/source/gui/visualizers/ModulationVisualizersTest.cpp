/*
 * Renders the mono and poly modulation visualizers, and the painter by itself, into images and
 * measures the ink at computed places on the circle. A fixture supplies fake parameters and
 * modulator values; a test sets these, takes a snapshot and asks whether a point, a bare rail or
 * nothing lies at a given value. Where a visualizer could show something outdated, its picture is
 * compared pixel by pixel with that of a second one. Amounts are set as normalised values, in
 * which 0.5 is neutral.
 */
#include <gtest/gtest.h>

#include "gui/visualizers/ModulationVisualizerPainter.h"
#include "gui/visualizers/MonoModulationVisualizer.h"
#include "gui/visualizers/PolyModulationVisualizer.h"
#include "kra/gui/GuiTestSupport.h"
#include "parameters/VoiceParameters.h"
#include "support/FakeComponentData.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

namespace
{
using nrl::MonoModulatorId;
using nrl::PolyModulatorId;

// A 200-pixel visualizer draws on the circle of radius 98 around (100, 100).
constexpr float Size = 200.0f;
// Two pixels short of half the size, which leaves room for half of a 4-pixel point: at value 0 the
// centre is (100, 2) and the point covers y 0 to 4.
constexpr float Radius = 98.0f;

// Where a value in -1..+1 lies on the circle: -0.8 pi at -1, up at 0.
juce::Point<float> onCircle (float value)
{
    // The angle runs clockwise from the top, so sine gives x and cosine is subtracted because y
    // grows downwards. Value 1 is 144 degrees, about (157.6, 179.3), and -1 mirrors it at x 42.4.
    // The 72 degrees between them at the bottom stay empty.
    const auto a = 0.8f * juce::MathConstants<float>::pi * juce::jlimit (-1.0f, 1.0f, value);
    return { Size / 2.0f + std::sin (a) * Radius, Size / 2.0f - std::cos (a) * Radius };
}

// The ink in the 5 x 5 pixels around a place: a 4-pixel point covers about
// 12 of them, the 1-pixel rail through it about 5.
float inkAround (const juce::Image& image, juce::Point<float> p)
{
    // Sums alpha and not full pixels, so an antialiased edge counts by its coverage. The most the
    // window can hold is 25.
    float ink = 0.0f;
    const auto cx = (int) std::floor (p.x);
    const auto cy = (int) std::floor (p.y);

    for (int x = cx - 2; x <= cx + 2; ++x)
        for (int y = cy - 2; y <= cy + 2; ++y)
            ink += image.getPixelAt (x, y).getFloatAlpha();

    return ink;
}

bool hasPointAt (const juce::Image& image, float value)
{
    // Nine lies between the 5 of a bare rail and the 12 of a point. Thicker rails or smaller
    // points would need another limit.
    return inkAround (image, onCircle (value)) > 9.0f;
}

bool isBlank (const juce::Image& image)
{
    // Even the faintest pixel makes the image count as not blank; there is no tolerance.
    for (int x = 0; x < image.getWidth(); ++x)
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;

    return true;
}

struct VisualizerFixture
{
    VisualizerFixture()
    {
        // The underscore at the end of each prefix picks the amounts and leaves out the base
        // parameter, DelayTime0_Effect itself. Normalised 0.5 is depth 0 on the scale from -1 to
        // +1, so a test starts unmodulated whatever the defaults are.
        for (const auto& id : data.getParameterIds())
            if (id.toString().startsWith ("DelayTime0_Effect_") || id.toString().startsWith ("Frequency_Lfo1_"))
                data.getParameter (id)->setValueNotifyingHost (0.5f);

        data.tick();
    }

    template <typename V>
    juce::Image paint (V& visualizer)
    {
        // Places the visualizer at the size onCircle assumes. A snapshot taken at another size
        // cannot be checked with hasPointAt.
        host.place (visualizer, { 0, 0, (int) Size, (int) Size });
        return nrltest::snapshot (visualizer);
    }

    nrltest::FakeComponentData data;
    nrltest::PenHost host { 400, 400 };
};

// Voice v of 16 at x = -0.9 + 0.12 v: distinct places from -0.9 to +0.9.
float voiceX (std::size_t v)
{
    // Neighbours lie 0.12 * 0.8 pi * 98, about 29.6 pixels, apart on the circle, so the 5-pixel
    // window around one voice never takes in the point of the next.
    return -0.9f + 0.12f * (float) v;
}

TEST (PolyModulationVisualizer, DrawsOnePointPerVoiceAtTheTransformedCoordinate)
{
    for (const auto voices : { 1, 3, 16 })
    {
        SCOPED_TRACE (voices);
        VisualizerFixture f;
        auto& x1 = f.data.values.transformed[nrl::PolyModulators::indexOf (PolyModulatorId::VectorSpace1X)];
        auto& y2 = f.data.values.transformed[nrl::PolyModulators::indexOf (PolyModulatorId::VectorSpace2Y)];
        // All sixteen voices get a value, even with a count of 1, so a visualizer that ignored the
        // voice count would draw points the check below rejects.
        for (std::size_t v = 0; v < x1.size(); ++v)
        {
            x1[v] = voiceX (v);
            y2[v] = 1.0f; // no amount on it, so it moves nothing
        }

        f.data.setParameter ("VoiceCount", f.data.getParameter ("VoiceCount")->convertTo0to1 ((float) voices));
        f.data.setParameter ("DelayTime0_Effect", 0.5f);
        nrl::PolyModulationVisualizer visualizer (f.data, nrl::ParameterId ("DelayTime0", "Effect"));
        EXPECT_TRUE (isBlank (f.paint (visualizer))) << "all six amounts neutral";

        // Normalised 1 is depth +1, and the base at 0.5 is the middle of the circle, so each
        // voice's point lands exactly at its own x.
        f.data.setParameter ("DelayTime0_Effect_VectorSpace1X", 1.0f);
        const auto image = f.paint (visualizer);
        nrltest::writeSnapshot (image, "PolyModulationVisualizer_" + juce::String (voices));

        // Silent voices are checked too: at their places there is only the rail, about 5 of ink,
        // which stays below the limit for a point.
        for (std::size_t v = 0; v < 16; ++v)
            EXPECT_EQ (hasPointAt (image, voiceX (v)), (int) v < voices) << "voice " << v;

        // The value 0.95 is beyond the outermost voice at 0.9 by some 12 pixels, so the ink found
        // here is the rail's and not a point's.
        EXPECT_GT (inkAround (image, onCircle (0.95f)), 2.0f) << "the rail reaches +1";
        EXPECT_GT (inkAround (image, onCircle (-0.95f)), 2.0f) << "and -1";
        EXPECT_EQ (inkAround (image, { Size / 2.0f, Size / 2.0f + Radius }), 0.0f) << "nothing in the gap at the bottom";
    }
}

TEST (PolyModulationVisualizer, VoiceCountsFromTheTreeAreClampedToOneToSixteen)
{
    // The count is 1 + 15 * normalised, so 2/15 gives 3. Finite values outside 0 to 1 go to the
    // nearer end, but infinity gives 1, like NaN, and not 16.
    const struct
    {
        double normalised;
        int voices;
    } cases[] = {
        { 0.0, 1 }, { 2.0 / 15.0, 3 }, { 1.0, 16 }, { 5.0, 16 }, { -3.0, 1 },
        { std::numeric_limits<double>::quiet_NaN(), 1 }, { std::numeric_limits<double>::infinity(), 1 },
    };

    VisualizerFixture f;
    nrl::PolyModulationVisualizer visualizer (f.data, nrl::ParameterId ("DelayTime0", "Effect"));

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.normalised);
        // Written straight into the tree and not through the parameter, so values outside the
        // range reach the visualizer as they are. One visualizer serves all cases and must follow
        // each change.
        f.data.getParameterModel().setProperty (nrl::VoiceParameters::VoiceCount, c.normalised, nullptr);
        EXPECT_EQ (visualizer.getVoiceCount(), c.voices);
        EXPECT_EQ (nrl::VoiceParameters::voiceCountFromNormalised (c.normalised), c.voices);
    }
}

TEST (MonoModulationVisualizer, DrawsThePointWhereTheLiveModulatorsTakeTheValue)
{
    VisualizerFixture f;
    f.data.setParameter ("Frequency_Lfo1", 0.5f);
    nrl::MonoModulationVisualizer visualizer (f.data, nrl::ParameterId ("Frequency", "Lfo1"));
    EXPECT_TRUE (isBlank (f.paint (visualizer))) << "no amount set";

    // Depth +1 on Macro2 at 0.5 and depth -0.5 on Lfo3 at 0.4: 0.5 - 0.2.
    f.data.values.mono[nrl::MonoModulators::indexOf (MonoModulatorId::Macro2)] = 0.5f;
    f.data.values.mono[nrl::MonoModulators::indexOf (MonoModulatorId::Lfo3)] = 0.4f;
    // Amounts are normalised: depth is 2 * n - 1, so 1.0 is +1 and 0.25 is -0.5. The base at 0.5
    // sits at 0, and the modulators move the point from there to 0.3.
    f.data.setParameter ("Frequency_Lfo1_Macro2", 1.0f);
    f.data.setParameter ("Frequency_Lfo1_Lfo3", 0.25f);

    const auto image = f.paint (visualizer);
    nrltest::writeSnapshot (image, "MonoModulationVisualizer");
    EXPECT_TRUE (hasPointAt (image, 0.3f));
    EXPECT_FALSE (hasPointAt (image, 0.0f)) << "the base alone is no point";
    // The depths add up without their signs, 1 + 0.5, so the rail would span -1.5 to +1.5 around
    // the base.
    EXPECT_GT (inkAround (image, onCircle (-0.9f)), 2.0f) << "the rail from -1.5, clipped to -1";
}

// A visualizer keeps the rail it stroked last: after its range or its size
// changes it must draw what one made for the new state draws.
TEST (MonoModulationVisualizer, DrawsTheRailOfItsCurrentRangeAndSize)
{
    // Consecutive steps change one thing at a time: depth, base, size, nothing, then depth again
    // at the smaller size. A kept rail that missed any one of them would differ from the fresh
    // one. The step that repeats covers drawing the kept rail unchanged.
    const struct
    {
        float base, depth;
        int size;
    } steps[] = {
        { 0.5f, 0.75f, 200 }, { 0.5f, 0.6f, 200 }, { 0.3f, 0.6f, 200 }, { 0.3f, 0.6f, 150 }, { 0.3f, 0.6f, 150 }, { 0.3f, 0.9f, 150 },
    };

    VisualizerFixture f;
    const nrl::ParameterId id ("Frequency", "Lfo1");
    nrl::MonoModulationVisualizer kept (f.data, id);

    for (const auto& step : steps)
    {
        SCOPED_TRACE (juce::String (step.base) + " " + juce::String (step.depth) + " " + juce::String (step.size));
        f.data.setParameter ("Frequency_Lfo1", step.base);
        f.data.setParameter ("Frequency_Lfo1_Macro2", step.depth);
        // Made after the parameters are set and dropped at the end of the step, so it has no
        // earlier rail to fall back on, while kept carries its own through the whole loop.
        nrl::MonoModulationVisualizer fresh (f.data, id);
        f.host.place (kept, { 0, 0, step.size, step.size });
        const auto drawn = nrltest::snapshot (kept);
        f.host.place (fresh, { 0, 0, step.size, step.size });
        const auto expected = nrltest::snapshot (fresh);
        // Two blank images would compare as equal, so the reference must show something first.
        ASSERT_FALSE (isBlank (expected));

        EXPECT_EQ (nrltest::differingPixels (drawn, expected), 0);
    }
}

// A knob in a collapsed section works out nothing on a frame, and when the
// section opens it shows its modulation as it is then, not the picture of
// the frame it was waiting to paint when the section closed.
template <typename Visualizer>
void checkCollapsedSection (const nrl::ParameterId& id, const std::function<void (nrltest::FakeComponentData&, float)>& modulate)
{
    VisualizerFixture f;
    f.data.setParameter (id.toIdentifier(), 0.5f);
    // fresh stays open beside it; a listener sees a modulator's value only
    // when it changes, so both are there from the start.
    Visualizer kept (f.data, id), fresh (f.data, id);
    f.host.place (fresh, { 200, 0, 200, 200 });
    juce::Component section;
    f.host.place (section, { 0, 0, 200, 200 });
    section.addAndMakeVisible (kept);
    kept.setBounds (0, 0, 200, 200);
    modulate (f.data, 0.2f);
    // Paints kept once while open, so that it has an old picture it could wrongly show later.
    nrltest::snapshot (kept);

    // A frame that waits for its paint, then the section closes.
    modulate (f.data, 0.6f);
    f.data.frames.tick();
    // Only the section shrinks; kept keeps its own 200 x 200 bounds and is hidden because its
    // parent has no height. A visualizer that looked at its own size alone would take itself for
    // visible.
    section.setSize (200, 0);

    int repaints = 0;
    kra_gui_test::countRepaints (kept, repaints);
    // Different from both 0.2 and 0.6, so on opening, a picture left from either earlier value
    // would not match fresh.
    modulate (f.data, -0.4f);
    f.data.frames.tick();
    f.data.frames.tick();
    EXPECT_EQ (repaints, 0);
    // Takes the repaint counter off again, so the snapshot below paints kept as usual and nothing
    // refers to the local count once it goes out of scope.
    kept.setCachedComponentImage (nullptr);

    section.setSize (200, 200);
    const auto expected = nrltest::snapshot (fresh);
    ASSERT_FALSE (isBlank (expected));
    // No frame is ticked between opening and snapshot: kept has to catch up with -0.4 by the time
    // it paints.
    EXPECT_EQ (nrltest::differingPixels (nrltest::snapshot (kept), expected), 0);
}

TEST (ModulationVisualizers, InACollapsedSectionWaitForItToOpen)
{
    {
        SCOPED_TRACE ("mono");
        checkCollapsedSection<nrl::MonoModulationVisualizer> (nrl::ParameterId ("Frequency", "Lfo1"),
                                                              [] (nrltest::FakeComponentData& data, float value)
                                                              {
                                                                  // The depth is set again on each call, which changes
                                                                  // nothing after the first; from then on only the
                                                                  // modulator's value moves the point.
                                                                  data.setParameter ("Frequency_Lfo1_Macro2", 1.0f);
                                                                  data.values.mono[nrl::MonoModulators::indexOf (MonoModulatorId::Macro2)] = value;
                                                                  data.tick();
                                                              });
    }

    {
        SCOPED_TRACE ("poly");
        checkCollapsedSection<nrl::PolyModulationVisualizer> (nrl::ParameterId ("DelayTime0", "Effect"),
                                                              [] (nrltest::FakeComponentData& data, float value)
                                                              {
                                                                  data.setParameter ("DelayTime0_Effect_VectorSpace1X", 1.0f);
                                                                  // Every voice gets the same value, so the points
                                                                  // coincide and the picture does not depend on the
                                                                  // voice count.
                                                                  data.values.transformed[nrl::PolyModulators::indexOf (PolyModulatorId::VectorSpace1X)].fill (value);
                                                                  data.tick();
                                                              });
    }
}

TEST (ModulationVisualizers, DrawNothingForAnIdentifierWithoutParameter)
{
    VisualizerFixture f;
    // Both the constructors and the painting have to cope with an identifier that finds no
    // parameter, so each visualizer is built and then drawn.
    nrl::MonoModulationVisualizer mono (f.data, nrl::ParameterId ("Frequency", "Lfo9"));
    nrl::PolyModulationVisualizer poly (f.data, nrl::ParameterId ("DelayTime7", "Effect"));
    EXPECT_TRUE (isBlank (f.paint (mono)));
    EXPECT_TRUE (isBlank (f.paint (poly)));
}

TEST (ModulationVisualizerPainter, ClipsTheRailAndClampsPoints)
{
    juce::Image image (juce::Image::ARGB, (int) Size, (int) Size, true);
    juce::Component colours;
    {
        // The inner scope ends the Graphics before any pixel is read from the image it draws into.
        juce::Graphics g (image);
        nrl::ModulationVisualizerPainter painter (g, { 0, 0, (int) Size, (int) Size }, &colours);
        painter.paintRail ({ -1.4f, -0.2f });
        painter.paintPoint (1.7f);
        painter.paintPoint (std::numeric_limits<float>::quiet_NaN());
    }

    EXPECT_GT (inkAround (image, onCircle (-0.99f)), 2.0f) << "starts at -1";
    EXPECT_GT (inkAround (image, onCircle (-0.25f)), 2.0f);
    // The value 0 lies past the end of the rail. Any ink here would also give away a NaN point
    // that had been drawn at the middle.
    EXPECT_EQ (inkAround (image, onCircle (0.0f)), 0.0f) << "ends at -0.2";
    // This place is 0.1 rad left of the bottom, where a value of about -1.21 would fall. A rail
    // drawn from -1.4 without clipping would pass through it.
    EXPECT_EQ (inkAround (image, { Size / 2.0f - std::sin (0.1f) * Radius, Size / 2.0f + std::cos (0.1f) * Radius }), 0.0f)
        << "nothing past -1 into the gap";
    EXPECT_TRUE (hasPointAt (image, 1.0f)) << "1.7 drawn at +1";
}

} // namespace
