/*
 * Drives the effect strip through parameter changes, pen moves, arrow clicks and direct calls to
 * nrl::swapProcessors. In the Strip fixture a change to the fake data decides which editor stands
 * in a slot, and the results are read back from the parameters and from the sections. The later
 * swap tests also record the host gestures, so they pin down the order and number of writes
 * besides the final values. Slots count from 0 in the calls and in effect identifiers such as
 * DelayTime0_Effect, but from 1 in ProcessorType1 and in the texts shown to the user.
 */
#include <gtest/gtest.h>

#include "dsp/NimBrelProcessor.h"
#include "gui/panels/ProcessorEditor.h"
#include "gui/panels/effects/DelayEditor.h"
#include "gui/panels/effects/DistortionEditor.h"
#include "gui/panels/effects/FilterEditor.h"
#include "gui/popups/ModulationEditorPopup.h"
#include "support/ControlBindings.h"
#include "support/FakeComponentData.h"
#include "support/HostRecord.h"
#include "support/PenHost.h"
#include "support/TooltipReader.h"

#include <cmath>
#include <limits>
#include <map>

namespace
{
using nrl::IEffectProcessor;
using nrl::ProcessorEditor;
using Rect = juce::Rectangle<int>;
using Type = IEffectProcessor::Type;

// Plain texts: the processor's identifiers may not exist yet while this
// file's statics are built.
const juce::Identifier slotTypes[] = { "ProcessorType1", "ProcessorType2", "ProcessorType3" };

// Counterpart of ProcessorEditor::typeFromNormalised: the types lie a sixth apart on the
// parameter's 0 to 1 range. Delay is 3 and gives 0.5, Filter is 6 and gives 1.0.
float normalised (Type type)
{
    return (float) type / 6.0f;
}

/** The strip at the bottom of a popup host, as in the 657-pixel editor. */
struct Strip
{
    // The bottom edge is 487 + 170 = 657. The body runs after the members are built, so the strip
    // gets its size when its data already exists.
    Strip() { host.place (strip, { 0, 487, 1000, 170 }); }

    float value (const juce::String& id) { return data.getParameter (id)->getValue(); }
    // Takes the normalised value between 0 and 1, not a value in the parameter's own unit.
    void set (const juce::String& id, float v) { data.getParameter (id)->setValueNotifyingHost (v); }
    void setType (int slot, Type type) { data.setParameter (slotTypes[slot], normalised (type)); }
    // Reads the type back with the strip's own rounding, so a sixth that has no exact float value
    // still gives the right type.
    Type typeOf (int slot) { return ProcessorEditor::typeFromNormalised (value (slotTypes[slot].toString())); }

    // The order of these members matters: the strip is built from data, and being declared last it
    // is destroyed first, while its data and the host it sits in still exist.
    nrltest::FakeComponentData data;
    nrltest::PenHost host { 1000, 700 };
    ProcessorEditor strip { data };
};

TEST (ProcessorEditor, SectionsSplitTheStripIntoThreeTabsWithEditorsBelow)
{
    Strip s;
    // The strip is 1000 wide with a margin of 6 outside and between the sections, which leaves
    // 1000 - 4 * 6 = 976 for three. A third is 325.33, so two sections get 325 and the last takes
    // the remaining 326, ending at 994. Downwards, the 30 high button ends at 36, and the editor
    // runs from 42 to 164, again 6 from the edge.
    const int x[] = { 6, 337, 668 };
    const int width[] = { 325, 325, 326 };

    for (int slot = 0; slot < 3; ++slot)
    {
        SCOPED_TRACE (slot);
        const auto& section = s.strip.getSection (slot);
        EXPECT_EQ (section.typeButton.getBounds(), Rect (x[slot], 6, width[slot], 30));
        ASSERT_NE (section.editor, nullptr);
        EXPECT_EQ (section.editor->getBounds(), Rect (x[slot], 42, width[slot], 122));

        // Arrows only towards a neighbour, over the editor's top corners.
        EXPECT_EQ (section.moveLeftButton.isShowing(), slot > 0);
        EXPECT_EQ (section.moveRightButton.isShowing(), slot < 2);
        // The bounds hold for the hidden arrows too. In the first slot the right arrow starts at 6
        // + 325 - 25 = 306, flush with the editor's right edge.
        EXPECT_EQ (section.moveLeftButton.getBounds(), Rect (x[slot], 42, 25, 25));
        EXPECT_EQ (section.moveRightButton.getBounds(), Rect (x[slot] + width[slot] - 25, 42, 25, 25));

        for (auto* arrow : { &section.moveLeftButton, &section.moveRightButton })
        {
            if (arrow->isShowing())
            {
                // A later child lies in front in JUCE. An arrow with a lower index than the editor
                // would be covered by it and would not get the pen. As editors are replaced when
                // the type changes, a new one has to go in behind the arrows.
                EXPECT_GT (s.strip.getIndexOfChildComponent (arrow), s.strip.getIndexOfChildComponent (section.editor.get()));
            }
        }
    }
}

TEST (ProcessorEditor, TooltipsNameTheTypeButtonsAndTheArrows)
{
    Strip s;

    for (int slot = 0; slot < 3; ++slot)
    {
        SCOPED_TRACE (slot);
        // getSection hands out a const section, while the pen is moved over a component that can
        // be changed, hence the cast.
        auto& section = const_cast<ProcessorEditor::EffectSection&> (s.strip.getSection (slot));
        EXPECT_EQ (nrltest::tooltipOver (s.host, s.data, section.typeButton), "Effect Slot " + juce::String (slot + 1) + " Type");

        if (slot > 0)
        {
            EXPECT_EQ (nrltest::tooltipOver (s.host, s.data, section.moveLeftButton), "Move this effect left");
        }

        if (slot < 2)
        {
            EXPECT_EQ (nrltest::tooltipOver (s.host, s.data, section.moveRightButton), "Move this effect right");
        }
    }
}

TEST (ProcessorEditor, AnEmptySlotIsCaptionedWithItsNumber)
{
    Strip s;

    for (int slot = 0; slot < 3; ++slot)
        s.setType (slot, Type::None);

    for (int slot = 0; slot < 3; ++slot)
    {
        // The cast gives null for any other editor, so this checks the kind of editor before its
        // caption. The number in the caption is one higher than the slot index.
        auto* none = dynamic_cast<ProcessorEditor::NoneEditor*> (s.strip.getSection (slot).editor.get());
        ASSERT_NE (none, nullptr);
        EXPECT_EQ (none->getName(), "Effect Slot " + juce::String (slot + 1));
    }
}

TEST (ProcessorEditor, TypeValuesThatNameNoTypeSelectTheEmptyEditor)
{
    // The value times 6, rounded, is the type: 0.59 gives 3.54 and so 4, the Diffuser, while 1.2
    // gives 7.2 and so 7, one past the Filter. NaN and infinity have no integer value, and
    // converting them to one is undefined in C++, so they must be sorted out before any such
    // conversion.
    const struct
    {
        float value;
        Type type;
    } cases[] = {
        { 0.0f, Type::None },
        { 1.0f / 6.0f, Type::Allpass },
        { 0.5f, Type::Delay },
        { 0.58f, Type::Delay }, // 3.48 rounds down
        { 0.59f, Type::Diffuser },
        { 1.0f, Type::Filter },
        { 1.2f, Type::None },
        { -0.1f, Type::None },
        { std::numeric_limits<float>::quiet_NaN(), Type::None },
        { std::numeric_limits<float>::infinity(), Type::None },
    };

    // One strip serves all cases, so each value meets the editor that the case before it left
    // behind.
    Strip s;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        EXPECT_EQ (ProcessorEditor::typeFromNormalised (c.value), c.type);

        // Straight into the parameter-values tree, as a damaged value would come.
        s.data.getParameterModel().setProperty (slotTypes[1], c.value, nullptr);
        const auto* editor = s.strip.getSection (1).editor.get();
        ASSERT_NE (editor, nullptr);
        // Holds in both directions: a value without a type must bring the empty editor, and a
        // value with a type must not.
        EXPECT_EQ (dynamic_cast<const ProcessorEditor::NoneEditor*> (editor) != nullptr, c.type == Type::None);
        // Nothing resizes the strip after its construction, so a newly made editor has to be given
        // its bounds when it is made, not at the next layout.
        EXPECT_EQ (editor->getBounds(), Rect (337, 42, 325, 122));
    }
}

TEST (ProcessorEditor, ASlotsEditorIsRebuiltWhileItsKnobsPopupIsOpen)
{
    Strip s;
    s.setType (0, Type::Delay);
    // A plain pointer into the section, which owns the editor. It and the knob taken from it below
    // are valid just until the type changes, and must not be used after that.
    auto* delay = dynamic_cast<nrl::DelayEditor*> (s.strip.getSection (0).editor.get());
    ASSERT_NE (delay, nullptr);

    // The pen over the time knob opens its modulation popup in the host.
    auto& knob = *delay->timeSlider.slider.getSlider();
    // The position is relative to the component passed in, here the middle of the knob.
    s.host.release (knob, knob.getLocalBounds().toFloat().getCentre());
    ASSERT_NE (s.host.find<nrl::ModulationEditorPopup>(), nullptr);

    // The host changes the slot's type: the knob and its popup go.
    s.setType (0, Type::Filter);
    EXPECT_NE (dynamic_cast<nrl::FilterEditor*> (s.strip.getSection (0).editor.get()), nullptr);
    // The popup is looked for after the pending messages have run, which leaves it free to close
    // through a message and not within the type change itself.
    nrltest::PenHost::runMessageLoop();
    EXPECT_EQ (s.host.find<nrl::ModulationEditorPopup>(), nullptr);

    // The pen moves on over the new editor and leaves it.
    s.host.release (s.strip, { 60.0f, 100.0f });
    // The first point lies inside the new editor, which covers x 6 to 331 and y 42 to 164 of the
    // strip. This one is in host coordinates, far above the strip's top at 487. Both moves come
    // after the old knob is gone, so they would expose a pen state that still refers to it.
    s.host.release (s.host, { 500.0f, 50.0f });
    nrltest::PenHost::runMessageLoop();
    EXPECT_EQ (s.strip.getSection (0).editor->getBounds(), Rect (6, 42, 325, 122));
}

TEST (ProcessorEditor, TheRightArrowOfTheFirstSlotMovesItsEffectToTheSecond)
{
    Strip s;
    s.setType (0, Type::Delay);
    s.setType (1, Type::Balance);
    // A second delay outside the swap. If the move picked its parameters by type alone and not by
    // slot as well, the 0.75 of this slot would be disturbed.
    s.setType (2, Type::Delay);
    s.set ("DelayTime0_Effect", 0.25f);
    s.set ("DelayTime2_Effect", 0.75f);

    s.host.click (const_cast<nrl::IconButton&> (s.strip.getSection (0).moveRightButton));
    // Parameter values can be read straight after a swap, as the tests without a strip do. The
    // tick comes before the editors are inspected.
    s.data.tick();

    EXPECT_EQ (s.typeOf (0), Type::Balance);
    EXPECT_EQ (s.typeOf (1), Type::Delay);
    EXPECT_EQ (s.typeOf (2), Type::Delay);
    EXPECT_FLOAT_EQ (s.value ("DelayTime1_Effect"), 0.25f);
    EXPECT_FLOAT_EQ (s.value ("DelayTime2_Effect"), 0.75f);
    // The parameters alone would not show that the strip followed: the second section must have
    // replaced its balance editor by a delay editor in the same place.
    EXPECT_NE (dynamic_cast<nrl::DelayEditor*> (s.strip.getSection (1).editor.get()), nullptr);
    EXPECT_EQ (s.strip.getSection (1).editor->getBounds(), Rect (337, 42, 325, 122));
}

TEST (ProcessorEditor, SwapMovesTheTypesWithTheirParametersAndAmounts)
{
    /** A parameter of a slot and the values it holds before and after. */
    struct Value
    {
        const char* id;
        float before, after;
    };

    // Each case swaps the slot with its left neighbour if left is true, otherwise with its right
    // one: slot 2 with left exchanges slots 1 and 2. The values list both partners of a pair, so a
    // copy in one direction would show up. With two filters the parameters match both types, yet
    // may be exchanged just once, as a second exchange would restore the old values. In an
    // identifier such as DelayTime0_Effect_VectorSpace1X the first digit is the slot; the later
    // one names the space and stays.
    const struct
    {
        const char* name;
        int slot;
        bool left;
        Type types[3], typesAfter[3];
        std::vector<Value> values;
    } cases[] = {
        { "delay right past distortion",
          0,
          false,
          { Type::Delay, Type::Distortion, Type::Delay },
          { Type::Distortion, Type::Delay, Type::Delay },
          {
              { "DelayTime0_Effect", 0.1f, 0.6f },
              { "DelayTime1_Effect", 0.6f, 0.1f },
              { "DelayFeedback0_Effect", 0.2f, 0.7f },
              { "DelayFeedback1_Effect", 0.7f, 0.2f },
              { "DelayMix0_Effect_VectorSpace3Y", 0.3f, 0.8f },
              { "DelayMix1_Effect_VectorSpace3Y", 0.8f, 0.3f },
              { "DelayTime0_Effect_VectorSpace1X", 0.15f, 0.55f },
              { "DelayTime1_Effect_VectorSpace1X", 0.55f, 0.15f },
              { "DistortionAmount1_Effect", 0.4f, 0.9f },
              { "DistortionAmount0_Effect", 0.9f, 0.4f },
              { "DistortionMix1_Effect_VectorSpace2X", 0.35f, 0.65f },
              { "DistortionMix0_Effect_VectorSpace2X", 0.65f, 0.35f },
              { "DistortionType1_Effect", 0.6f, 0.2f },
              { "DistortionType0_Effect", 0.2f, 0.6f },
              // The third slot is never touched.
              { "DelayTime2_Effect", 0.45f, 0.45f },
              { "DelayTime2_Effect_VectorSpace1X", 0.95f, 0.95f },
              // Neither type is a balance.
              { "BalanceGain0_Effect", 0.05f, 0.05f },
          } },
        { "two filters exchange everything of the filter",
          2,
          true,
          { Type::None, Type::Filter, Type::Filter },
          { Type::None, Type::Filter, Type::Filter },
          {
              { "FilterCutoff1_Effect", 0.1f, 0.9f },
              { "FilterCutoff2_Effect", 0.9f, 0.1f },
              { "FilterOrder1_Effect", 0.0f, 1.0f },
              { "FilterOrder2_Effect", 1.0f, 0.0f },
              { "FilterType1_Effect", 1.0f / 3.0f, 1.0f },
              { "FilterType2_Effect", 1.0f, 1.0f / 3.0f },
              { "FilterCutoff2_Effect_VectorSpace2Y", 0.3f, 0.6f },
              { "FilterCutoff1_Effect_VectorSpace2Y", 0.6f, 0.3f },
              { "FilterCutoff0_Effect", 0.25f, 0.25f },
          } },
        { "an empty slot takes the other's effect",
          1,
          true,
          { Type::Allpass, Type::None, Type::None },
          { Type::None, Type::Allpass, Type::None },
          {
              { "AllpassCutoff0_Effect", 0.2f, 0.8f },
              { "AllpassCutoff1_Effect", 0.8f, 0.2f },
              { "AllpassOrder0_Effect", 0.0f, 0.5f },
              { "AllpassOrder1_Effect", 0.5f, 0.0f },
              { "AllpassCutoff0_Effect_VectorSpace1Y", 0.7f, 0.1f },
              { "AllpassCutoff1_Effect_VectorSpace1Y", 0.1f, 0.7f },
          } },
        { "a delay also moves the diffuser's delay time, which its name contains",
          1,
          false,
          { Type::None, Type::Delay, Type::Balance },
          { Type::None, Type::Balance, Type::Delay },
          {
              { "DiffuserDelayTime1_Effect", 0.2f, 0.7f },
              { "DiffuserDelayTime2_Effect", 0.7f, 0.2f },
              { "DiffuserDelayTime1_Effect_VectorSpace3X", 0.4f, 0.6f },
              { "DiffuserDelayTime2_Effect_VectorSpace3X", 0.6f, 0.4f },
              { "DiffuserFeedback1_Effect", 0.3f, 0.3f },
              { "DiffuserFeedback2_Effect", 0.9f, 0.9f },
              { "BalancePan2_Effect", 0.1f, 0.65f },
              { "BalancePan1_Effect", 0.65f, 0.1f },
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A new strip for each case, so no value from an earlier case can pass for a result.
        Strip s;

        for (int slot = 0; slot < 3; ++slot)
            s.setType (slot, c.types[slot]);

        for (const auto& v : c.values)
            s.set (v.id, v.before);

        // Called directly, without the arrow, so that this covers the exchange itself. A swap
        // picks the parameters by the types the two slots hold at this moment, so the types have
        // to be set before it.
        nrl::swapProcessors (s.data, c.slot, c.left);
        s.data.tick();

        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ (s.typeOf (slot), c.typesAfter[slot]) << slot;

        for (const auto& v : c.values)
            EXPECT_NEAR (s.value (v.id), v.after, 1.0e-6f) << v.id;

        // The editors follow by themselves.
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ (dynamic_cast<ProcessorEditor::NoneEditor*> (s.strip.getSection (slot).editor.get()) != nullptr,
                       c.typesAfter[slot] == Type::None);
    }
}

TEST (ProcessorEditor, EverySwappedValueIsItsOwnHostGesture)
{
    Strip s;
    s.setType (0, Type::Delay);
    s.setType (1, Type::None);
    s.set ("DelayTime0_Effect", 0.25f);
    s.set ("DelayTime1_Effect", 0.75f);
    // The records start after the values are set, so they hold nothing but the gestures of the
    // swap.
    nrltest::HostRecord type (s.data.getParameter (slotTypes[0]));
    nrltest::HostRecord time (s.data.getParameter ("DelayTime0_Effect"));
    nrltest::HostRecord untouched (s.data.getParameter ("DistortionAmount0_Effect"));

    nrl::swapProcessors (s.data, 0, false);

    // The first slot receives None, which is 0, and the delay time receives the 0.75 of the second
    // slot. Begin and end must enclose the single value, as a host expects of an automation
    // gesture.
    EXPECT_EQ (type.events, (std::vector<std::string> { "begin", "value 0", "end" }));
    EXPECT_EQ (time.events, (std::vector<std::string> { "begin", "value 0.75", "end" }));
    EXPECT_TRUE (untouched.events.empty());
}

// Works on the data without a strip, so every touch recorded comes from the swap.
TEST (ProcessorEditor, SwapWritesTheTypesFirstThenEveryParameterOnceInTheOrderOfItsIdentifier)
{
    nrltest::FakeComponentData data;
    const auto ids = data.getParameterIds();

    // Distinct values everywhere, as far as each parameter's steps allow.
    std::map<std::string, float> before;

    for (std::size_t k = 0; k < ids.size(); ++k)
    {
        auto* parameter = data.getParameter (ids[k]);
        // The values start at 0.1 and rise by 0.013. At k = 70 the sum is 1.01, which fmod wraps
        // to 0.01, so the values stay below 1 without repeating early.
        parameter->setValueNotifyingHost (std::fmod (0.013f * (float) k + 0.1f, 1.0f));
        // Reads the value back instead of keeping the one sent, since a stepped parameter may have
        // moved it to its nearest step.
        before[ids[k].toString().toStdString()] = parameter->getValue();
    }

    // Comes after the loop, which has also written to the type parameters. Their entries in before
    // are therefore outdated, and the types are compared separately below.
    data.setParameter (slotTypes[0], normalised (Type::Delay));
    data.setParameter (slotTypes[1], normalised (Type::Distortion));
    data.setParameter (slotTypes[2], normalised (Type::Delay));

    nrltest::ParameterTouches touches (data);
    nrl::swapProcessors (data, 1, true);

    // A gesture is three texts: begin, value and end. Write number i therefore starts at 3 * i,
    // and its value is at 3 * i + 1.
    ASSERT_EQ (touches.heard.size() % 3, 0u);
    std::vector<std::string> written;

    for (std::size_t i = 0; i < touches.heard.size(); i += 3)
    {
        const auto& begin = touches.heard[i];
        // rfind with position 0 tests whether the text starts with the prefix; the identifier
        // follows the six characters of that prefix.
        ASSERT_EQ (begin.rfind ("begin ", 0), 0u) << begin;
        const auto id = begin.substr (6);
        EXPECT_EQ (touches.heard[i + 1].rfind (id + " = ", 0), 0u) << touches.heard[i + 1];
        EXPECT_EQ (touches.heard[i + 2], "end " + id);
        written.push_back (id);
    }

    // The types, each with the other's: the right slot first, as asked.
    ASSERT_GE (written.size(), 2u);
    EXPECT_EQ (std::vector<std::string> (touches.heard.begin(), touches.heard.begin() + 6),
               nrltest::ParameterTouches::gestures ({ { "ProcessorType2", normalised (Type::Delay) },
                                                   { "ProcessorType1", normalised (Type::Distortion) } }));

    // Then each effect parameter once, in character-code order of its
    // identifier, with its partner's value from before the swap.
    for (std::size_t i = 2; i < written.size(); ++i)
    {
        const auto& id = written[i];
        SCOPED_TRACE (id);

        if (i > 2)
        {
            // Strictly less, so this proves both the order and that no parameter is written twice.
            // It starts with the second effect parameter, because the two types before it follow
            // their own order.
            EXPECT_LT (written[i - 1], id);
        }

        const auto digit = id.find_first_of ("0123456789");
        ASSERT_NE (digit, std::string::npos);
        ASSERT_TRUE (id[digit] == '0' || id[digit] == '1');
        auto partner = id;
        // Changes the first digit alone: DiffuserDelayTime0_Effect_VectorSpace1X has
        // DiffuserDelayTime1_Effect_VectorSpace1X as its partner, in the same space. Since before
        // was filled ahead of the swap, the second write of a pair fails here if it picks up the
        // value just written by the first.
        partner[digit] = id[digit] == '0' ? '1' : '0';
        EXPECT_EQ (touches.heard[3 * i + 1], id + " = " + juce::String (before.at (partner)).toStdString());
    }

    // The loop above would also pass if nothing but the types had been written. These three make
    // sure that a plain parameter, a stepped one and a modulation amount are among the writes.
    for (const auto* id : { "DelayTime0_Effect", "DistortionType1_Effect", "DiffuserDelayTime0_Effect_VectorSpace1X" })
        EXPECT_NE (std::find (written.begin(), written.end(), id), written.end()) << id;
}

/** Editor data whose identifier list also names parameters that do not exist. */
struct GhostIds : nrltest::FakeComponentData
{
    std::vector<juce::Identifier> getParameterIds() override
    {
        auto ids = FakeComponentData::getParameterIds();
        // All three contain Delay, the type being swapped, and so match by name. The first has no
        // digit, the second has a slot digit but no parameter behind it, and the third starts with
        // its digit, which leaves an empty name.
        ids.insert (ids.begin(), { "Delay", "DelayGhost0_Effect", "1Delay" });
        return ids;
    }
};

TEST (ProcessorEditor, SwapSkipsComposedIdentifiersThatNameNoParameter)
{
    GhostIds data;
    data.setParameter (slotTypes[0], normalised (Type::Delay));
    data.setParameter (slotTypes[1], normalised (Type::None));
    data.getParameter ("DelayTime0_Effect")->setValueNotifyingHost (0.25f);

    nrl::swapProcessors (data, 0, false);

    // The real parameters must still be exchanged although the list also holds the ghosts.
    EXPECT_FLOAT_EQ (data.getParameter ("DelayTime1_Effect")->getValue(), 0.25f);
    EXPECT_FLOAT_EQ (data.getParameter (slotTypes[1])->getValue(), normalised (Type::Delay));
}

TEST (ProcessorEditor, ParameterNamesEndBeforeTheFirstDigit)
{
    // An identifier without a digit gives an empty name, not the whole text, and so does one that
    // starts with a digit. Digits after the first one play no part.
    const struct
    {
        const char* id;
        const char* name;
    } cases[] = {
        { "DelayTime0_Effect", "DelayTime" },
        { "DiffuserDelayTime2_Effect_VectorSpace1X", "DiffuserDelayTime" },
        { "ProcessorType3", "ProcessorType" },
        { "Mix", "" },
        { "0_Effect", "" },
        { "", "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (nrl::getParamName (c.id), c.name) << c.id;
}

} // namespace
