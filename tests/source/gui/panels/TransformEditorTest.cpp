/*
 * Checks the row of controls that edits one transform of a vector space: its layout, options menu,
 * tooltips and enabled state, and the moves and resets behind the menu. TransformEditor adds its
 * parts straight to a parent, so RowFixture reaches them by their child index in the host and
 * works them with the pen. Most checks follow one path: give all transforms distinct values, start
 * recording, act, then compare values and gestures with the state before. Moves and resets are run
 * both through the menu and by calling applyOption, which shows their write order without any user
 * interface.
 */
#include <gtest/gtest.h>

#include "gui/controls/menus/DropDownButtonMenu.h"
#include "gui/panels/TransformEditor.h"
#include "models/ui/UiModel.h"
#include "support/ChildBounds.h"
#include "support/ControlBindings.h"
#include "support/FakeComponentData.h"
#include "support/HostRecord.h"
#include "support/PenHost.h"

#include <map>

namespace
{
using nrl::TransformEditor;
using Ids = nrl::TransformController::ParameterIds;
using Menu = nrl::DropDownButton::Menu;
using Events = std::vector<std::string>;

// The parts in the order addTo adds them.
enum Part
{
    Options,
    Toggle,
    Type,
    XRail,
    XKnob,
    YRail,
    YKnob,
    NumParts
};

/** Every parameter of one transform of space 1: enable, type, X, Y, then
    the twenty amounts of X and Y. */
std::vector<juce::Identifier> parametersOf (int transform)
{
    // The result has 2 + 2 + 2 * 10 = 24 entries, and tests rely on the positions: 0 is the
    // switch, 1 the type, 2 and 3 are X and Y. Entry k of one transform matches entry k of
    // another, which is how the tests pair them.
    const Ids ids (1, transform);
    std::vector<juce::Identifier> all { ids.enable.toIdentifier(), ids.type.toIdentifier(), ids.x.toIdentifier(), ids.y.toIdentifier() };

    for (const auto* id : { &ids.x, &ids.y })
        for (const auto& modulator : nrl::MonoModulators::IdNames)
            all.push_back (id->withModAssignment (modulator.name).toIdentifier());

    return all;
}

struct RowFixture
{
    explicit RowFixture (int transform = 1, juce::Rectangle<int> cell = { 100, 50, 289, 35 })
        : editor (data, Ids (1, transform))
    {
        // The parts become children of the host itself, so the cell is given in host coordinates.
        editor.addTo (&host);
        editor.setBounds ({ cell.getX(), cell.getY(), cell.getWidth(), cell.getHeight() });
    }

    // Relies on the host having no children in front of the row's parts in its list, as the index
    // is counted from the first child.
    juce::Component& part (Part p) { return *host.getChildComponent (p); }
    float value (const juce::Identifier& id) { return data.getParameter (id)->getValue(); }

    /** The tooltip after the pen has left everything and entered the part. */
    juce::String tooltipOf (Part p)
    {
        // This point is near the bottom of the 300 high host, well below the default row, which
        // ends at 50 + 35 = 85. Without leaving first, a second query of the same part would not
        // count as entering it.
        host.release (host, { 5, 290 });
        host.release (part (p), { 3, 3 });
        return data.getUiModel().getProperty (nrl::UiModel::Tooltip).toString();
    }

    /** Distinct values for every parameter of all four transforms. */
    std::map<juce::String, float> setDistinctValues()
    {
        std::map<juce::String, float> values;

        for (int t = 1; t <= 4; ++t)
        {
            // Values are made for all four transforms, so a test can see both the exchange and
            // that the rows outside it keep theirs.
            const auto ids = parametersOf (t);

            for (std::size_t k = 0; k < ids.size(); ++k)
            {
                // The switch alternates; everything else is unique per transform.
                const auto v = k == 0 ? (float) (t % 2) : (k == 1 ? (float) t / 7.0f : 0.1f * (float) t + 0.015f * (float) k);
                data.getParameter (ids[k])->setValueNotifyingHost (v);
                values[ids[k].toString()] = value (ids[k]);
            }
        }

        data.tick();
        return values;
    }

    /** Opens the options menu and picks the item by its text. */
    void choose (const juce::String& item)
    {
        host.click (part (Options));
        auto* menu = host.find<Menu>();
        ASSERT_NE (menu, nullptr);

        for (auto* child : menu->getChildren())
            if (child->getName() == item)
                host.click (*child);

        nrltest::PenHost::runMessageLoop();
        ASSERT_EQ (host.find<Menu>(), nullptr) << "closed after the choice";
    }

    juce::StringArray menuItems()
    {
        host.click (part (Options));
        juce::StringArray items;

        if (auto* menu = host.find<Menu>())
            for (auto* child : menu->getChildren())
                items.add (child->getName());

        host.closeAllPopups();
        nrltest::PenHost::runMessageLoop();
        return items;
    }

    nrltest::FakeComponentData data;
    nrltest::PenHost host { 600, 300 };
    TransformEditor editor;
};

TEST (TransformEditor, LaysOutTheRowInItsCell)
{
    const struct
    {
        juce::Rectangle<int> cell;
        std::array<juce::Rectangle<int>, NumParts> parts;
    } cases[] = {
        { { 100, 50, 289, 35 },
          { { { 100, 50, 25, 35 }, { 131, 50, 35, 35 }, { 172, 50, 135, 35 }, { 313, 50, 35, 35 }, { 318, 55, 25, 25 },
              { 354, 50, 35, 35 }, { 359, 55, 25, 25 } } } },
        // The collapsed section: every part 0 high.
        { { 100, 50, 289, 0 },
          { { { 100, 50, 25, 0 }, { 131, 50, 0, 0 }, { 137, 50, 240, 0 }, { 383, 50, 0, 0 }, { 388, 55, 0, 0 },
              { 389, 50, 0, 0 }, { 394, 55, 0, 0 } } } },
        // Narrower than the knobs need: the knob cells keep the full height.
        { { 100, 50, 90, 35 },
          { { { 100, 50, 25, 35 }, { 131, 50, 35, 35 }, { 172, 50, 0, 35 }, { 172, 50, 0, 35 }, { 177, 55, 0, 25 },
              { 172, 50, 18, 35 }, { 177, 55, 8, 25 } } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.cell.toString());
        RowFixture f (1, c.cell);
        nrltest::expectChildBounds (f.host, c.parts);
    }
}

TEST (TransformEditor, MenuOffersOnlyTheNeighboursThatExistRightOfTheButton)
{
    const struct
    {
        int transform;
        juce::StringArray items;
    } cases[] = {
        { 1, { "Move Down", "Reset" } },
        { 2, { "Move Up", "Move Down", "Reset" } },
        { 3, { "Move Up", "Move Down", "Reset" } },
        { 4, { "Move Up", "Reset" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.transform);
        RowFixture f (c.transform);
        EXPECT_EQ (f.menuItems(), c.items);

        // Any button opens it.
        f.host.click (f.part (Options), juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
        auto* menu = f.host.find<Menu>();
        ASSERT_NE (menu, nullptr);
        EXPECT_EQ (menu->getX(), 125) << "right of the options button";
    }
}

TEST (TransformEditor, MovingExchangesEveryParameterWithTheNeighbourEachInItsGesture)
{
    const struct
    {
        int transform;
        const char* item;
        int neighbour;
    } cases[] = {
        { 2, "Move Up", 1 },
        { 2, "Move Down", 3 },
        { 4, "Move Up", 3 },
        { 1, "Move Down", 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.transform) + " " + c.item);
        RowFixture f (c.transform);
        const auto before = f.setDistinctValues();

        std::vector<std::unique_ptr<nrltest::HostRecord>> records;
        std::map<juce::String, nrltest::HostRecord*> recordOf;

        for (int t = 1; t <= 4; ++t)
        {
            for (const auto& id : parametersOf (t))
            {
                records.push_back (std::make_unique<nrltest::HostRecord> (f.data.getParameter (id)));
                recordOf[id.toString()] = records.back().get();
            }
        }

        f.choose (c.item);

        const auto own = parametersOf (c.transform);
        const auto other = parametersOf (c.neighbour);
        ASSERT_EQ (own.size(), 24u);

        for (std::size_t k = 0; k < own.size(); ++k)
        {
            SCOPED_TRACE (own[k].toString());
            EXPECT_EQ (f.value (own[k]), before.at (other[k].toString()));
            EXPECT_EQ (f.value (other[k]), before.at (own[k].toString()));

            for (const auto* id : { &own[k], &other[k] })
            {
                const auto expected = "value " + juce::String (f.value (*id)).toStdString();
                EXPECT_EQ (recordOf.at (id->toString())->events, (Events { "begin", expected, "end" }));
            }
        }

        for (int t = 1; t <= 4; ++t)
        {
            if (t == c.transform || t == c.neighbour)
                continue;

            for (const auto& id : parametersOf (t))
            {
                EXPECT_EQ (f.value (id), before.at (id.toString())) << id.toString();
                EXPECT_TRUE (recordOf.at (id.toString())->events.empty()) << id.toString();
            }
        }
    }
}

TEST (TransformEditor, ResetSetsTheTransformAndItsAmountsToTheDefaults)
{
    RowFixture f (3);
    const auto before = f.setDistinctValues();
    const auto own = parametersOf (3);

    std::vector<std::unique_ptr<nrltest::HostRecord>> records;
    for (const auto& id : own)
        records.push_back (std::make_unique<nrltest::HostRecord> (f.data.getParameter (id)));

    f.choose ("Reset");

    const Ids ids (1, 3);
    EXPECT_EQ (f.value (ids.enable.toIdentifier()), 1.0f) << "on";
    EXPECT_EQ (f.value (ids.type.toIdentifier()), 0.0f) << "None";

    for (std::size_t k = 0; k < own.size(); ++k)
    {
        SCOPED_TRACE (own[k].toString());
        auto* parameter = f.data.getParameter (own[k]);

        // X and Y at 0 and every amount at no modulation lie mid-range.
        if (k >= 2)
        {
            EXPECT_FLOAT_EQ (parameter->getValue(), 0.5f);
        }

        EXPECT_EQ (parameter->getValue(), parameter->getDefaultValue());
        EXPECT_EQ (records[k]->events, (Events { "begin", "value " + juce::String (parameter->getValue()).toStdString(), "end" }));
    }

    for (const auto t : { 1, 2, 4 })
        for (const auto& id : parametersOf (t))
            EXPECT_EQ (f.value (id), before.at (id.toString())) << id.toString();
}

/** A transform's parameters in the order its moves and resets write them:
    enable, type, X and its ten amounts, Y and its ten amounts. */
std::vector<juce::String> writeOrderOf (int transform)
{
    const Ids ids (1, transform);
    std::vector<juce::String> order { ids.enable.toIdentifier().toString(), ids.type.toIdentifier().toString() };

    for (const auto* id : { &ids.x, &ids.y })
    {
        order.push_back (id->toIdentifier().toString());

        for (const auto& modulator : nrl::MonoModulators::IdNames)
            order.push_back (id->withModAssignment (modulator.name).toIdentifier().toString());
    }

    return order;
}

TEST (TransformEditor, MovesAndResetsWriteInTheSameOrderEveryTime)
{
    const struct
    {
        int transform;
        int option;
        int neighbour; // 0 for a reset
    } cases[] = {
        { 2, TransformEditor::MoveUp, 1 },
        { 3, TransformEditor::MoveDown, 4 },
        { 4, TransformEditor::Reset, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.transform) + " " + juce::String (c.option));
        RowFixture f (c.transform);
        const auto before = f.setDistinctValues();
        std::vector<std::pair<juce::String, float>> writes;

        // A move writes each pair, the row's own parameter first; a reset
        // each parameter once.
        for (const auto& id : writeOrderOf (c.transform))
        {
            if (c.neighbour == 0)
            {
                writes.emplace_back (id, f.data.getParameter (id)->getDefaultValue());
                continue;
            }

            const auto other = id.replace ("Transform" + juce::String (c.transform), "Transform" + juce::String (c.neighbour));
            writes.emplace_back (id, before.at (other));
            writes.emplace_back (other, before.at (id));
        }

        nrltest::ParameterTouches touches (f.data);
        TransformEditor::applyOption (f.data, 1, c.transform, c.option);
        EXPECT_EQ (touches.heard, nrltest::ParameterTouches::gestures (writes));
    }
}

TEST (TransformEditor, MovesAndResetsSkipIdentifiersWithoutParameter)
{
    RowFixture f (1);
    const auto before = f.setDistinctValues();
    const auto unchanged = [&]
    {
        for (int t = 1; t <= 4; ++t)
            for (const auto& id : parametersOf (t))
                if (f.value (id) != before.at (id.toString()))
                    return false;
        return true;
    };

    // Past either end, an unknown item, and a name that is no parameter.
    TransformEditor::applyOption (f.data, 1, 1, TransformEditor::MoveUp);
    TransformEditor::applyOption (f.data, 1, 4, TransformEditor::MoveDown);
    TransformEditor::applyOption (f.data, 1, 2, 0);
    TransformEditor::applyOption (f.data, 1, 2, 4);
    nrl::swapParameters (f.data, juce::Identifier ("X_VectorSpace1Transform1"), juce::Identifier ("X_NoSuchTransform"));
    nrl::swapParameters (f.data, nrl::ParameterId ("X", "NoSuchTransform"), nrl::ParameterId ("X", "VectorSpace1Transform2"), true);
    EXPECT_TRUE (unchanged());

    // An amount brings no amounts of its own: only itself moves.
    const nrl::ParameterId amount1 ("X", "VectorSpace1Transform1", "Lfo3"), amount2 ("X", "VectorSpace1Transform2", "Lfo3");
    nrl::swapParameters (f.data, amount1, amount2, true);
    EXPECT_EQ (f.value (amount1.toIdentifier()), before.at (amount2.toIdentifier().toString()));
    EXPECT_EQ (f.value (amount2.toIdentifier()), before.at (amount1.toIdentifier().toString()));
    EXPECT_EQ (f.value ("X_VectorSpace1Transform1"), before.at ("X_VectorSpace1Transform1"));

    nrl::resetParameter (f.data, amount1, true);
    EXPECT_EQ (f.value (amount1.toIdentifier()), 0.5f);
    EXPECT_EQ (f.value ("X_VectorSpace1Transform1_Lfo4"), before.at ("X_VectorSpace1Transform1_Lfo4"));
}

TEST (TransformEditor, KnobTooltipsAndTheYKnobFollowTheType)
{
    const struct
    {
        int type;
        const char* x;
        const char* y;
        bool yEnabled;
    } cases[] = {
        { 0, "", "", true },
        { 1, "Transform 2 X Offset", "Transform 2 Y Offset", true },
        { 2, "Transform 2 X Scale", "Transform 2 Y Scale", true },
        { 3, "Transform 2 Rotation", "", false },
        { 4, "Transform 2 X Modulo Range", "Transform 2 Y Modulo Range", true },
        { 5, "Transform 2 Amplitude", "Transform 2 Phase Shift", true },
        { 6, "Transform 2 Amount", "Transform 2 Pre Rotation", true },
        { 7, "Transform 2 Warp", "Transform 2 Warp", true },
    };

    RowFixture f (2);
    EXPECT_EQ (f.tooltipOf (Options), "Transform 2 Options");
    EXPECT_EQ (f.tooltipOf (Toggle), "Transform 2 Enable");
    EXPECT_EQ (f.tooltipOf (Type), "Transform 2 Type");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.type);
        f.data.setParameter ("Type_VectorSpace1Transform2", (float) c.type / 7.0f);
        EXPECT_EQ (f.tooltipOf (XKnob), c.x);
        EXPECT_EQ (f.tooltipOf (YKnob), c.y);
        EXPECT_EQ (f.part (YKnob).isEnabled(), c.yEnabled);
        EXPECT_EQ (f.part (YRail).isVisible(), c.yEnabled);
        EXPECT_TRUE (f.part (XKnob).isEnabled());
    }

    // A value that names no type (a damaged model) enables the Y knob and
    // keeps the texts.
    f.data.setParameter ("Type_VectorSpace1Transform2", 3.0f / 7.0f);
    for (const auto damaged : { std::numeric_limits<double>::quiet_NaN(), 1.0e12, -0.5 })
    {
        f.data.getParameterModel().setProperty ("Type_VectorSpace1Transform2", damaged, nullptr);
        EXPECT_TRUE (f.part (YKnob).isEnabled()) << damaged;
        EXPECT_EQ (f.tooltipOf (XKnob), "Transform 2 Rotation");
    }
}

TEST (TransformEditor, SwitchingTheTransformOffDisablesTypeAndKnobs)
{
    RowFixture f (1);
    f.data.setParameter ("Type_VectorSpace1Transform1", 2.0f / 7.0f);

    for (const auto on : { false, true, false })
    {
        SCOPED_TRACE (on);
        f.data.setParameter ("Enable_VectorSpace1Transform1", on ? 1.0f : 0.0f);

        for (auto p : { Type, XKnob, YKnob })
            EXPECT_EQ (f.part (p).isEnabled(), on) << p;
        for (auto p : { XRail, YRail })
            EXPECT_EQ (f.part (p).isVisible(), on) << p;
        for (auto p : { Options, Toggle })
            EXPECT_TRUE (f.part (p).isEnabled()) << p;
    }

    // The type decides the Y knob on its own, also while the transform is off.
    f.data.setParameter ("Type_VectorSpace1Transform1", 5.0f / 7.0f);
    EXPECT_TRUE (f.part (YKnob).isEnabled());
    EXPECT_FALSE (f.part (XKnob).isEnabled());
    EXPECT_FALSE (f.part (Type).isEnabled());
}

TEST (TransformEditor, AtConstructionTheYKnobFollowsTheTypeWhateverTheSwitch)
{
    const struct
    {
        float enable, type;
        bool xEnabled, yEnabled;
    } cases[] = {
        { 0.0f, 2.0f / 7.0f, false, true },
        { 0.0f, 3.0f / 7.0f, false, false },
        { 1.0f, 3.0f / 7.0f, true, false },
        { 1.0f, 4.0f / 7.0f, true, true },
    };

    for (const auto& c : cases)
    {
        nrltest::FakeComponentData data;
        data.setParameter ("Enable_VectorSpace2Transform3", c.enable);
        data.setParameter ("Type_VectorSpace2Transform3", c.type);
        TransformEditor editor (data, Ids (2, 3));
        juce::Component parent;
        editor.addTo (&parent);
        EXPECT_EQ (parent.getChildComponent (XKnob)->isEnabled(), c.xEnabled);
        EXPECT_EQ (parent.getChildComponent (YKnob)->isEnabled(), c.yEnabled);
        EXPECT_EQ (parent.getChildComponent (YRail)->isVisible(), c.yEnabled);
    }
}

} // namespace
