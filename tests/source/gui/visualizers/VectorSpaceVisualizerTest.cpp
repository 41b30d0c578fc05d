/*
 * Checks the pixels the vector space views draw, and how a pair lays out its two views and two
 * bars in one cell. The view tests publish known points through ViewFixture, take a snapshot and
 * let inkAround look for dots where mapPoint places them, so the picture tests lean on the mapping
 * test. They rely on the fixture's 250 x 250 view, where a coordinate v lies 115 v pixels from the
 * centre at 125. PairsFixture puts three pairs on one host, so that lighting up one space can be
 * told from lighting up its neighbours.
 */
#include <gtest/gtest.h>

#include "gui/DrawingEconomy.h"
#include "gui/popups/ModulationsOverlay.h"
#include "gui/visualizers/VectorSpaceVisualizerPair.h"
#include "support/FakeComponentData.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

namespace
{
using nrl::PolyModulatorId;
using nrl::VectorSpaceVisualizer;
using Point = juce::Point<float>;

// The parts of a pair in the order addTo adds them.
enum PairPart
{
    XBar,
    YBar,
    InitialView,
    TransformedView,
    // Also the stride from one pair's children to the next in PairsFixture::part, so it must stay
    // last and the order above must match the order of the children.
    NumPairParts
};

/** The ink in the 5 x 5 pixels around a place; a dot covers about 20. */
float inkAround (const juce::Image& image, Point p)
{
    // Sums alpha, so the result runs from 0 for an untouched patch to 25 for 25 opaque pixels. The
    // casts drop the fraction: a place at 67.5 is looked at over pixels 65 to 69.
    float ink = 0.0f;

    for (int x = (int) p.x - 2; x <= (int) p.x + 2; ++x)
        for (int y = (int) p.y - 2; y <= (int) p.y + 2; ++y)
            ink += image.getPixelAt (x, y).getFloatAlpha();

    return ink;
}

/** Voice j on a 4 x 4 lattice clear of the grid lines. */
Point latticePoint (std::size_t voice)
{
    // Voice 6 gets steps[2] and steps[1], that is (0.3, -0.3). Neighbours are 0.4 apart, 46 pixels
    // in a 250 pixel view, so the patch around one voice does not reach the next one's dot. Valid
    // for voices 0 to 15 only, as voice / 4 must stay below 4.
    constexpr float steps[] = { -0.7f, -0.3f, 0.3f, 0.7f };
    return { steps[voice % 4], steps[voice / 4] };
}

struct ViewFixture
{
    // The view is placed on the host at once, because mapPoint and the snapshots depend on its
    // size.
    explicit ViewFixture (bool initial, int space = 2)
        : view (data, space, initial)
    {
        host.place (view, { 0, 0, 250, 250 });
    }

    // Turns a count of 1 to 16 into the normalised parameter value: 1 gives 0, 4 gives 0.2 and 16
    // gives 1.
    void setVoices (int voices) { data.setParameter ("VoiceCount", (float) (voices - 1) / 15.0f); }

    /** The same points of space 2, initial and transformed, for every voice,
        as the processor would publish them. */
    void publish (const std::function<Point (std::size_t)>& pointOf)
    {
        const auto x = nrl::PolyModulators::indexOf (PolyModulatorId::VectorSpace2X);
        const auto y = nrl::PolyModulators::indexOf (PolyModulatorId::VectorSpace2Y);

        // Fills every voice whatever the voice count is, so that a test can see whether a view
        // draws a voice it should have left out.
        for (std::size_t voice = 0; voice < nrl::MaxVoices; ++voice)
        {
            data.values.initial[x][voice] = data.values.transformed[x][voice] = pointOf (voice).x;
            data.values.initial[y][voice] = data.values.transformed[y][voice] = pointOf (voice).y;
        }

        // Ticks after the last write, so that one tick carries the whole set of points.
        data.tick();
    }

    // The view is built from data and sits on host, so both are declared before it and are
    // destroyed after it.
    nrltest::FakeComponentData data;
    nrltest::PenHost host { 300, 300 };
    VectorSpaceVisualizer view;
};

// The margin is 10 pixels on each side and y grows upwards. For (-2, 0.5) in 250 x 250, x is held
// at -1 and lands on 10, while y becomes 10 + 0.25 * 230 = 67.5. At 15 x 15 the two margins need
// more than the whole width, and the result stays at the margin's corner.
TEST (VectorSpaceVisualizer, MapsTheSquareOntoTheAreaInsideTheMargin)
{
    const struct
    {
        int width, height;
        Point in, out;
    } cases[] = {
        { 250, 250, { -1.0f, 1.0f }, { 10.0f, 10.0f } },
        { 250, 250, { 1.0f, -1.0f }, { 240.0f, 240.0f } },
        { 250, 250, { 0.0f, 0.0f }, { 125.0f, 125.0f } },
        { 250, 250, { -1.0f, -1.0f }, { 10.0f, 240.0f } },
        { 250, 250, { 3.0f, -7.0f }, { 240.0f, 240.0f } }, // beyond +-1 on the border
        { 250, 250, { -2.0f, 0.5f }, { 10.0f, 67.5f } },
        { 120, 60, { 1.0f, 1.0f }, { 110.0f, 10.0f } },
        { 15, 15, { 1.0f, -1.0f }, { 10.0f, 10.0f } }, // no room inside the margin
    };

    nrltest::FakeComponentData data;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.in.toString());
        VectorSpaceVisualizer view (data, 1, true);
        view.setSize (c.width, c.height);
        EXPECT_EQ (view.mapPoint (c.in), c.out) << view.mapPoint (c.in).toString();
    }
}

// The rows 0 and 7 lie on either side of the valid numbers 1 to 3, and both must fall back to
// space 1 rather than index out of range.
TEST (VectorSpaceVisualizer, NamesItsSpacesModulatorsAndSpaceOneForAnyOtherNumber)
{
    const struct
    {
        int space;
        PolyModulatorId x, y;
    } cases[] = {
        { 1, PolyModulatorId::VectorSpace1X, PolyModulatorId::VectorSpace1Y },
        { 2, PolyModulatorId::VectorSpace2X, PolyModulatorId::VectorSpace2Y },
        { 3, PolyModulatorId::VectorSpace3X, PolyModulatorId::VectorSpace3Y },
        { 0, PolyModulatorId::VectorSpace1X, PolyModulatorId::VectorSpace1Y },
        { 7, PolyModulatorId::VectorSpace1X, PolyModulatorId::VectorSpace1Y },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (VectorSpaceVisualizer::getXId (c.space), c.x) << c.space;
        EXPECT_EQ (VectorSpaceVisualizer::getYId (c.space), c.y) << c.space;
    }
}

TEST (VectorSpaceVisualizer, InitialViewDrawsTheGridAndOneDotPerVoice)
{
    ViewFixture f (true);
    // Published once for all rounds: from here only the voice count changes, so a dot that comes
    // or goes does so because of the count.
    f.publish (latticePoint);

    for (const auto voices : { 1, 3, 16 })
    {
        SCOPED_TRACE (voices);
        f.setVoices (voices);
        EXPECT_EQ (f.view.getVoiceCount(), (std::size_t) voices);
        const auto image = nrltest::snapshot (f.view);

        for (std::size_t voice = 0; voice < nrl::MaxVoices; ++voice)
        {
            const auto ink = inkAround (image, f.view.mapPoint (latticePoint (voice)));

            // A full dot of about 20 pixels at alpha 0x40, a quarter, gives ink of about 5, hence
            // the threshold of 3. A voice beyond the count must leave exactly nothing, which can
            // be asked because the lattice keeps clear of the grid.
            if (voice < (std::size_t) voices)
                EXPECT_GT (ink, 3.0f) << voice; // a dot at alpha 0x40
            else
                EXPECT_EQ (ink, 0.0f) << voice;
        }

        // The grid: the lines at 67.5 cover a pixel column and row, the
        // colour of the background darkened.
        const auto grid = nrl::Colours::scaled (nrl::Colours::TerminalBackground, 0.7142857f);
        EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (67, 30), grid)) << image.getPixelAt (67, 30).toString();
        EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (30, 67), grid));
        // Pixel (5, 5) lies in the 10 pixel margin, where the view paints no background of its
        // own.
        EXPECT_EQ (image.getPixelAt (5, 5).getAlpha(), 0) << "outside the grid";
    }
}

TEST (VectorSpaceVisualizer, VoiceCountIsClampedToTheSixteenVoices)
{
    ViewFixture f (true);
    f.publish (latticePoint);
    // The count is 1 + 15 times the value: 0.2 gives 4, while 5.0 gives 76 and is held at 16.
    // Infinity must end at 1 like NaN, not at 16, so clamping alone is not enough: values that are
    // not finite need a case of their own.
    const struct
    {
        double normalised;
        std::size_t voices;
    } cases[] = {
        { 5.0, 16 }, { -3.0, 1 }, { std::numeric_limits<double>::quiet_NaN(), 1 }, { std::numeric_limits<double>::infinity(), 1 }, { 0.2, 4 },
    };

    for (const auto& c : cases)
    {
        // A damaged model, as no parameter can hold these.
        f.data.getParameterModel().setProperty ("VoiceCount", c.normalised, nullptr);
        SCOPED_TRACE (c.normalised);
        EXPECT_EQ (f.view.getVoiceCount(), c.voices);

        // It draws as many dots as it counts, and reads no voice past the 16.
        const auto image = nrltest::snapshot (f.view);
        for (std::size_t voice = 0; voice < nrl::MaxVoices; ++voice)
            EXPECT_EQ (inkAround (image, f.view.mapPoint (latticePoint (voice))) > 3.0f, voice < c.voices) << voice;
    }
}

TEST (VectorSpaceVisualizer, TransformedViewJoinsTheVoicesInAGlowingPolygon)
{
    ViewFixture f (false);
    const Point triangle[] = { { -0.7f, -0.7f }, { 0.7f, -0.7f }, { 0.0f, 0.7f } };
    // All sixteen voices fall on the three corners in turn, so the first three make the whole
    // triangle.
    f.publish ([&] (std::size_t voice) { return triangle[voice % 3]; });
    const auto at = [&] (Point p) { return f.view.mapPoint (p); };

    // One voice: its dot, no line.
    f.setVoices (1);
    auto image = nrltest::snapshot (f.view);
    EXPECT_GT (inkAround (image, at (triangle[0])), 10.0f);
    EXPECT_EQ (inkAround (image, at ({ 0.0f, -0.7f })), 0.0f) << "half-way to the second voice";
    // Just inside the place where the left edge would run, so a stray line, glow or fill would
    // show here.
    EXPECT_EQ (inkAround (image, at ({ -0.3f, 0.0f })), 0.0f);

    // Three voices: a closed triangle with a faint fill.
    f.setVoices (3);
    image = nrltest::snapshot (f.view);

    for (const auto& p : triangle)
        EXPECT_GT (inkAround (image, at (p)), 10.0f) << p.toString();

    // The middles of the three edges. The last one lies between the third voice and the first, so
    // it has ink only if the polygon is closed.
    for (const auto& edge : { Point (0.0f, -0.7f), Point (0.35f, 0.0f), Point (-0.35f, 0.0f) })
        EXPECT_GT (inkAround (image, at (edge)), 10.0f) << "on the edge " << edge.toString();

    // More than 40 pixels from the nearest edge, far beyond the glow, so the fill alone gives this
    // pixel its alpha.
    const auto inside = image.getPixelAt ((int) at ({ 0.0f, -0.2f }).x, (int) at ({ 0.0f, -0.2f }).y);
    EXPECT_GT (inside.getAlpha(), 0) << "the fill";
    EXPECT_LT (inside.getAlpha(), 0x10);
    EXPECT_EQ (image.getPixelAt (240, 20).getAlpha(), 0) << "far outside";

    // Below the bottom edge (at y 205.5) only the glow shows: colour id 1 in
    // strokes of alpha 0x4C, 0x25, 0x17, 0x0F and 0x0B, 2.7, 5.4 and 8.1
    // pixels wide and the last two 85 to 100 % of 10.8 and 13.5. A pixel row
    // d pixels below the edge spans d - 0.5 to d + 0.5: it sees each stroke
    // over the part of that span within half the stroke's width.
    const auto glow = nrl::Colours::get (&f.view, nrl::Colours::Disabled);
    // The alpha of strokes laid over each other: each lets 1 - share * alpha / 255 of what is
    // below shine through, and the products of these are what stays clear. For row 208 that is
    // 0.971 * 0.910 * 0.941 * 0.957 = 0.796, so an alpha of about 52.
    const auto covered = [] (std::initializer_list<std::pair<int, float>> strokes)
    {
        float clear = 1.0f;
        for (const auto& [alpha, share] : strokes)
            clear *= 1.0f - share * (float) alpha / 255.0f;
        return 255.0f * (1.0f - clear);
    };
    // Column 125 runs through the middle of the bottom edge, some 80 pixels from the corner dots,
    // so they add nothing to the reading.
    const auto alphaAt = [&] (int row) { return (float) image.getPixelAt (125, row).getAlpha(); };

    // The centre of row 206 is 1 pixel below the edge, so the row spans 0.5 to 1.5. The narrowest
    // stroke reaches 1.35 and covers 0.85 of it.
    EXPECT_NEAR (alphaAt (206), covered ({ { 0x4C, 0.85f }, { 0x25, 1.0f }, { 0x17, 1.0f }, { 0x0F, 1.0f }, { 0x0B, 1.0f } }), 4.0f);
    // Row 208 spans 2.5 to 3.5: the first stroke has ended and the second, reaching 2.7, covers
    // 0.2.
    EXPECT_NEAR (alphaAt (208), covered ({ { 0x25, 0.2f }, { 0x17, 1.0f }, { 0x0F, 1.0f }, { 0x0B, 1.0f } }), 4.0f);
    // Row 209 spans 3.5 to 4.5, of which the third stroke, reaching 4.05, covers 0.55.
    EXPECT_NEAR (alphaAt (209), covered ({ { 0x17, 0.55f }, { 0x0F, 1.0f }, { 0x0B, 1.0f } }), 4.0f);
    // Row 210 spans 4.5 to 5.5. The fourth stroke reaches 4.59 at 85 % of its width and 5.4 at 100
    // %, so its share lies between 0.09 and 0.9, which gives the two bounds.
    EXPECT_GE (alphaAt (210), covered ({ { 0x0F, 0.09f }, { 0x0B, 1.0f } }) - 4.0f) << "the outer two, whatever their widths";
    EXPECT_LE (alphaAt (210), covered ({ { 0x0F, 0.9f }, { 0x0B, 1.0f } }) + 4.0f);
    // Row 213 begins 7.5 pixels below the edge, and the widest stroke reaches 6.75 at most.
    EXPECT_EQ (alphaAt (213), 0.0f) << "past the widest glow";
    // Alpha is set to 1 on both sides to compare the colour alone. A half transparent pixel gives
    // its colour back with rounding errors, hence the tolerance.
    EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (125, 206).withAlpha (1.0f), glow.withAlpha (1.0f), 4)) << "in colour id 1";

    // Voice 4 lies off the triangle: sixteen voices reach it.
    f.publish ([&] (std::size_t voice) { return voice == 3 ? Point (0.9f, 0.9f) : triangle[voice % 3]; });
    // The count is still 3 here, so the fourth voice is published but must not be drawn.
    EXPECT_EQ (inkAround (nrltest::snapshot (f.view), at ({ 0.9f, 0.9f })), 0.0f);
    f.setVoices (16);
    EXPECT_GT (inkAround (nrltest::snapshot (f.view), at ({ 0.9f, 0.9f })), 10.0f);
}

// Economically the transformed view fills dots that share no pixel as one
// path; overlapping, touching or coincident ones must still come out as
// drawing them one by one does.
TEST (VectorSpaceVisualizer, TransformedViewDrawsItsDotsAlikeEitherWay)
{
    // With 115 pixels to a unit the second dot lies 92 pixels from the first in "apart", about 3.5
    // in "overlapping" and 5.75 in "touching", where dots some 5 pixels wide come close enough to
    // meet in the same pixels.
    const struct
    {
        const char* name;
        Point second;
    } cases[] = {
        { "apart", { 0.3f, -0.5f } },
        { "overlapping", { -0.47f, -0.5f } },
        { "touching", { -0.5f, -0.45f } },
        { "coincident", { -0.5f, -0.5f } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const Point corners[] = { { -0.5f, -0.5f }, c.second, { 0.6f, 0.6f }, { -0.6f, 0.5f } };
        juce::Image pictures[2];

        for (const auto economy : { nrl::DrawingEconomy::Plain, nrl::DrawingEconomy::Economical })
        {
            // Set before the fixture is built, so that the view is made and drawn under the same
            // setting.
            nrl::setDrawingEconomy (economy);
            ViewFixture f (false);
            f.setVoices (4);
            f.publish ([&] (std::size_t voice) { return corners[voice % 4]; });
            pictures[economy == nrl::DrawingEconomy::Plain ? 0 : 1] = nrltest::snapshot (f.view);
        }

        // The setting outlasts the fixtures, so it is put back explicitly for the tests that run
        // after this one.
        nrl::setDrawingEconomy (nrl::DrawingEconomy::Economical);
        EXPECT_EQ (nrltest::differingPixels (pictures[0], pictures[1]), 0);
    }
}

struct PairsFixture
{
    PairsFixture()
    {
        for (int i = 0; i < 3; ++i)
        {
            pairs[(std::size_t) i].addTo (&host);
            // Cells 289 wide start 329 apart, at 26, 355 and 684, which leaves gaps of 40 pixels
            // and ends at 973 inside the host's 1000.
            pairs[(std::size_t) i].setBounds ({ 26 + 329 * i, 20, 289, 250 });
        }
    }

    // Pair 2's TransformedView is child 4 * 2 + 3 = 11. This holds as long as the pairs are added
    // in order and the host has no other children before them.
    juce::Component& part (int pair, PairPart p) { return *host.getChildComponent (NumPairParts * pair + p); }
    // Meant for XBar and YBar: for a view the cast to a reference would throw.
    nrl::EmphasisArea& bar (int pair, PairPart p) { return dynamic_cast<nrl::EmphasisArea&> (part (pair, p)); }

    nrltest::FakeComponentData data;
    nrltest::PenHost host { 1000, 300 };
    // Index i holds space i + 1, so pair 2 below is VectorSpace3.
    std::array<nrl::VectorSpaceVisualizerPair, 3> pairs { { { data, 1 }, { data, 2 }, { data, 3 } } };
};

TEST (VectorSpaceVisualizerPair, CentresTheSquareWithTheBarsInItsMargins)
{
    // The square's side is the cell's shorter one. In the first row that is 250, and (289 - 250) /
    // 2 rounds down to 19, so it starts at 26 + 19 = 45. The Y bar stands 15 pixels inside the
    // left edge, the X bar starts 25 above the bottom, and both are 250 - 2 * 40 = 170 long.
    const struct
    {
        juce::Rectangle<int> cell;
        juce::Rectangle<int> square, yBar, xBar;
    } cases[] = {
        { { 26, 458, 289, 250 }, { 45, 458, 250, 250 }, { 60, 498, 10, 170 }, { 85, 683, 170, 10 } },
        { { 0, 0, 100, 81 }, { 9, 0, 81, 81 }, { 24, 40, 10, 1 }, { 49, 56, 1, 10 } },
        // 80 pixels or less: both bars have no length.
        { { 0, 0, 80, 120 }, { 0, 20, 80, 80 }, { 15, 60, 10, 0 }, { 40, 75, 0, 10 } },
        { { 0, 0, 30, 30 }, { 0, 0, 30, 30 }, { 10, 40, 10, 0 }, { 40, 10, 0, 10 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.cell.toString());
        nrltest::FakeComponentData data;
        juce::Component parent;
        nrl::VectorSpaceVisualizerPair pair (data, 1);
        pair.addTo (&parent);
        pair.setBounds ({ c.cell.getX(), c.cell.getY(), c.cell.getWidth(), c.cell.getHeight() });

        EXPECT_EQ (parent.getChildComponent (InitialView)->getBounds(), c.square);
        EXPECT_EQ (parent.getChildComponent (TransformedView)->getBounds(), c.square);
        EXPECT_EQ (parent.getChildComponent (YBar)->getBounds(), c.yBar);
        EXPECT_EQ (parent.getChildComponent (XBar)->getBounds(), c.xBar);
    }
}

TEST (VectorSpaceVisualizerPair, HoveringTheSquareLightsUpBothBarsOfItsSpaceOnly)
{
    PairsFixture f;
    // A modulator that has not been emphasized yet may have no property at all; that reads as
    // false too.
    const auto emphasized = [&] (const char* name) { return (bool) f.data.getModulationsModel().getProperty (name); };

    f.host.release (f.part (2, TransformedView), { 125, 125 });
    EXPECT_TRUE (emphasized ("VectorSpace3X"));
    EXPECT_TRUE (emphasized ("VectorSpace3Y"));
    EXPECT_FALSE (emphasized ("VectorSpace2X"));

    for (int pair = 0; pair < 3; ++pair)
    {
        EXPECT_EQ (f.bar (pair, XBar).emphasized, pair == 2) << pair;
        EXPECT_EQ (f.bar (pair, YBar).emphasized, pair == 2) << pair;
    }

    // A place left of the first cell and below all three, so the pointer is over no square any
    // more.
    f.host.release (f.host, { 5, 295 });
    EXPECT_FALSE (emphasized ("VectorSpace3X"));
    EXPECT_FALSE (f.bar (2, XBar).emphasized);

    // Whatever emphasizes one coordinate, a knob it modulates for one,
    // lights that bar alone.
    f.data.getModulationsModel().setProperty ("VectorSpace1Y", true, nullptr);
    // The property was set directly, without any pointer: the bars follow the model, not the
    // mouse.
    EXPECT_TRUE (f.bar (0, YBar).emphasized);
    EXPECT_FALSE (f.bar (0, XBar).emphasized);

    EXPECT_EQ (nrl::ModulationsOverlay::getModulator (f.part (1, XBar)), "VectorSpace2X");
    EXPECT_EQ (nrl::ModulationsOverlay::getModulator (f.part (1, YBar)), "VectorSpace2Y");
}

} // namespace
