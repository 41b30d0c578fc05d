/*
 * Checks the models through which the editor follows the modulators: their published values, the
 * depth each has on a parameter, and which of them is emphasized. The value tests write into
 * FakeComponentData's values and then tick, as the models take up new values at a tick. The
 * emphasis tests go through a shared ValueTree instead, which a Controller or MouseListener writes
 * and a State hears at once.
 */
#include <gtest/gtest.h>

#include "kra/gui/GuiTestSupport.h"
#include "support/FakeComponentData.h"

namespace
{
using nrl::MonoModulatorId;
using nrl::PolyModulatorId;
using nrltest::FakeComponentData;

// Index of the first LFO in the arrays of values, depths and contributions.
constexpr auto lfo1 = (std::size_t) MonoModulatorId::Lfo1;

TEST (MonoModulatorsModel, PublishesTheTenValuesAsDecimalProperties)
{
    FakeComponentData data;
    auto tree = data.getMonoModulatorsModel();
    // Nothing is published before the first tick.
    EXPECT_EQ (tree.getNumProperties(), 0);

    for (std::size_t k = 0; k < nrl::NumMonoModulators; ++k)
        data.values.mono[k] = 0.1f * (float) k;

    data.tick();

    // The expected value is the same float product widened to double. A product worked out in
    // double would differ, as 0.1f is not 0.1.
    for (std::size_t k = 0; k < nrl::NumMonoModulators; ++k)
        EXPECT_DOUBLE_EQ ((double) tree.getProperty (juce::String ((int) k)), (double) (0.1f * (float) k)) << k;
}

// Depth is 2 * amount - 1, so an amount of 0.5 means no modulation. For 0.75 the depth is 0.5, and
// with the LFO at 0.5 the contribution is 0.25.
TEST (MonoModulatorsModelListener, MapsAmountsToDepthsAndMultipliesByTheValues)
{
    const struct
    {
        float amount;
        float depth;
    } cases[] = { { 0.0f, -1.0f }, { 0.5f, 0.0f }, { 1.0f, 1.0f }, { 0.75f, 0.5f } };

    for (const auto& c : cases)
    {
        FakeComponentData data;
        // Ticks before the listener is made, so that it finds real amounts in the model; the next
        // test covers the other order.
        data.tick();

        nrl::MonoModulatorsModel::Listener listener (data, nrl::ParameterId ("X", "VectorSpace1Transform1"));
        int changes = 0;
        listener.onChange = [&] { ++changes; };

        data.setParameter ("X_VectorSpace1Transform1_Lfo1", c.amount);
        EXPECT_FLOAT_EQ (listener.depths[lfo1], c.depth) << c.amount;

        data.values.mono[lfo1] = 0.5f;
        data.tick();
        EXPECT_FLOAT_EQ (listener.values[lfo1], 0.5f);
        EXPECT_FLOAT_EQ (listener.contributions[lfo1], 0.5f * c.depth);
        // Asks for at least one call only, so how many updates a tick is split into stays open.
        EXPECT_GE (changes, 1);
    }
}

TEST (MonoModulatorsModelListener, AmountsMissingBeforeTheFirstTickReadAsMinusOne)
{
    FakeComponentData data;
    nrl::MonoModulatorsModel::Listener listener (data, nrl::ParameterId ("X", "VectorSpace1Transform1"));
    // A missing property reads as 0, and 2 * 0 - 1 is -1. Index 0 is Macro1, as the check after
    // the tick shows.
    EXPECT_FLOAT_EQ (listener.depths[0], -1.0f);

    data.tick();
    // The first tick writes the real amount.
    const auto* amount = data.getParameter ("X_VectorSpace1Transform1_Macro1");
    ASSERT_NE (amount, nullptr);
    EXPECT_FLOAT_EQ (listener.depths[0], 2.0f * amount->getValue() - 1.0f);
}

TEST (MonoModulatorsModelListener, AnLfoNeverModulatesItself)
{
    FakeComponentData data;
    // The full amount would give a depth of 1, so a depth of 0 can only come from leaving out the
    // LFO's own entry.
    data.setParameter ("Frequency_Lfo1_Lfo1", 1.0f);

    nrl::MonoModulatorsModel::Listener listener (data, nrl::ParameterId ("Frequency", "Lfo1"));
    EXPECT_FLOAT_EQ (listener.depths[lfo1], 0.0f);

    data.values.mono[lfo1] = 1.0f;
    data.tick();
    EXPECT_FLOAT_EQ (listener.contributions[lfo1], 0.0f);
}

TEST (PolyModulatorsModel, ViewsShowWhatTheProcessorPublishedAtTheTick)
{
    FakeComponentData data;
    auto& access = data.getVectorSpaceAccess();
    // Taken before any tick, to compare its address with a view taken later.
    const auto before = access.readTransformed (PolyModulatorId::VectorSpace2Y);

    for (std::size_t row = 0; row < nrl::NumPolyModulators; ++row)
        for (std::size_t voice = 0; voice < nrl::MaxVoices; ++voice)
        {
            // Each row and voice gets a number of its own, and initial is the negative of
            // transformed, so a mixed-up row, voice or table shows. VectorSpace2Y is row 3, hence
            // the 300 below.
            data.values.transformed[row][voice] = (float) (100 * row + voice);
            data.values.initial[row][voice] = -(float) (100 * row + voice);
        }

    data.tick();

    const auto transformed = access.readTransformed (PolyModulatorId::VectorSpace2Y);
    const auto initial = access.readInitial (PolyModulatorId::VectorSpace2Y);
    ASSERT_EQ (transformed.size(), nrl::MaxVoices);
    EXPECT_EQ (transformed.data(), before.data()) << "views stay valid across ticks";

    for (std::size_t voice = 0; voice < nrl::MaxVoices; ++voice)
    {
        EXPECT_EQ (transformed[voice], (float) (300 + voice));
        EXPECT_EQ (initial[voice], -(float) (300 + voice));
    }
}

//==============================================================================
TEST (ModulationsModel, StartsWithTheMonoModulatorsOff)
{
    nrl::ModulationsModel model;
    const auto tree = model.getTree();

    EXPECT_EQ (tree.getType().toString(), "ModulationsModel");
    EXPECT_EQ (tree.getNumProperties(), (int) nrl::NumMonoModulators);
    EXPECT_FALSE ((bool) tree.getProperty ("Macro1"));
    EXPECT_FALSE ((bool) tree.getProperty ("Lfo6"));
    // The coordinates of the spaces are absent, not false, until something emphasizes them.
    EXPECT_FALSE (tree.hasProperty ("VectorSpace1X"));
}

TEST (ModulationsModelState, HearsOnlyRealChangesAndOnlyOnceFollowing)
{
    nrl::ModulationsModel model;
    nrl::ModulationsModel::Controller controller (model.getTree());

    nrl::ModulationsModel::State idle (model.getTree());
    controller.setEmphasized (MonoModulatorId::Macro2, true);
    EXPECT_FALSE (idle.mono[1]) << "a state without onChange follows nothing";

    // Made while Macro2 is on, so that switching it off below is a real change.
    nrl::ModulationsModel::State state (model.getTree());
    int changes = 0;
    state.onChange = [&] { ++changes; };

    controller.setEmphasized (PolyModulatorId::VectorSpace3X, true);
    // Sets the value it already has, which a ValueTree does not report; the count stays at 1.
    controller.setEmphasized (PolyModulatorId::VectorSpace3X, true);
    EXPECT_EQ (changes, 1);
    EXPECT_TRUE (state.poly[(std::size_t) PolyModulatorId::VectorSpace3X]);

    controller.setEmphasized (MonoModulatorId::Macro2, false);
    EXPECT_EQ (changes, 2);
    EXPECT_FALSE (state.mono[1]);
}

TEST (ModulationsModelMouseListener, EmphasizesWhatItsParameterBelongsToWhileHovered)
{
    FakeComponentData data;

    // By class, the name after the parameter's own is emphasized: Frequency_Lfo3 belongs to Lfo3.
    // Otherwise the last name counts, so Frequency_Lfo3_Macro4 lights Macro4 and not the LFO it
    // modulates.
    const struct
    {
        const char* id;
        bool byClass;
        const char* emphasized;
    } cases[] = {
        { "Frequency_Lfo3", true, "Lfo3" },
        { "DelayTime0_Effect_VectorSpace2Y", false, "VectorSpace2Y" },
        { "Frequency_Lfo3_Macro4", false, "Macro4" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        nrl::ModulationsModel::MouseListener listener (data, juce::Identifier (c.id), c.byClass);
        juce::Component component;
        component.addMouseListener (&listener, false);
        auto tree = data.getModulationsModel();

        listener.mouseEnter (kra_gui_test::makeMouseEvent (component, {}));
        EXPECT_TRUE ((bool) tree.getProperty (c.emphasized));

        // Counts over all properties, so emphasizing a second modulator by mistake fails as well.
        int emphasized = 0;
        for (int i = 0; i < tree.getNumProperties(); ++i)
            emphasized += (bool) tree.getProperty (tree.getPropertyName (i)) ? 1 : 0;
        EXPECT_EQ (emphasized, 1);

        listener.mouseExit (kra_gui_test::makeMouseEvent (component, {}));
        EXPECT_FALSE ((bool) tree.getProperty (c.emphasized));
        component.removeMouseListener (&listener);
    }
}

} // namespace
