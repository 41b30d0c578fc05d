/*
 * Builds the effect strip from the chain's type parameters and moves effects between neighbouring
 * slots. A callback on each slot's type parameter, run once during construction, turns the
 * normalised value into a type, has the factory create the matching editor and lays the strip out
 * again. The arrows move no editor themselves: they call swapProcessors(), which exchanges
 * parameter values only, and the type callbacks rebuild the slots from those. That exchange finds
 * the parameters by the text of their identifiers, so it depends on how identifiers are spelled.
 */
#include "ProcessorEditor.h"

#include "dsp/EffectChainParameters.h"
#include "gui/panels/effects/AllpassEditor.h"
#include "gui/panels/effects/BalanceEditor.h"
#include "gui/panels/effects/DelayEditor.h"
#include "gui/panels/effects/DiffuserEditor.h"
#include "gui/panels/effects/DistortionEditor.h"
#include "gui/panels/effects/EffectLayout.h"
#include "gui/panels/effects/FilterEditor.h"
#include "gui/panels/ParameterWrites.h"
#include "gui/DrawingEconomy.h"
#include "gui/LayoutConversion.h"
#include "gui/theme/Colours.h"
#include "parameters/EnumNames.h"
#include "parameters/ModulatorIds.h"

#include <NimbrelImages.h>

#include <cwctype>

namespace nrl
{
namespace
{
// Maps a zero-based slot index to its type parameter; the constructor's callbacks and
// swapProcessors() both index it, so its order must match that of the sections.
const std::array<juce::Identifier, 3>& typeIds()
{
    static const std::array<juce::Identifier, 3> ids { EffectChainParameters::ProcessorType1,
                                                       EffectChainParameters::ProcessorType2,
                                                       EffectChainParameters::ProcessorType3 };
    return ids;
}

template <typename Enum>
juce::String enumeratorName (Enum value)
{
    const auto name = EnumNames<Enum>::nameOf (value);
    return juce::String (name.data(), name.size());
}

} // namespace

// onSlotTypeChange() looks types up with at(), which throws on a missing key, so each type that
// typeFromNormalised() can return needs an entry here.
const std::unordered_map<IEffectProcessor::Type, ProcessorEditor::Creator> ProcessorEditor::ProcessorEditorFactory {
    { IEffectProcessor::Type::None, &ProcessorEditor::NoneEditor::Create },
    { IEffectProcessor::Type::Allpass, &AllpassEditor::Create },
    { IEffectProcessor::Type::Balance, &BalanceEditor::Create },
    { IEffectProcessor::Type::Delay, &DelayEditor::Create },
    { IEffectProcessor::Type::Diffuser, &DiffuserEditor::Create },
    { IEffectProcessor::Type::Distortion, &DistortionEditor::Create },
    { IEffectProcessor::Type::Filter, &FilterEditor::Create },
};

IEffectProcessor::Type ProcessorEditor::typeFromNormalised (float value) noexcept
{
    // The normalised range is stretched to 0 to 6 before a type is picked, so 0.5 is passed on as
    // 3.0. A result beyond Filter becomes None, which keeps the factory lookup within its keys.
    const auto type = EffectChainParameters::slotTypeFromValue (value * 6.0f);
    return type > IEffectProcessor::Type::Filter ? IEffectProcessor::Type::None : type;
}

ProcessorEditor::EffectSection::EffectSection (IComponentData& data, const juce::Identifier& typeId)
    : typeButton (data, typeId),
      moveLeftButton (NimbrelImages::arrow_left_svg),
      moveRightButton (NimbrelImages::arrow_right_svg),
      tooltips (data)
{
    tooltips.set (moveLeftButton, "Move this effect left");
    tooltips.set (moveRightButton, "Move this effect right");
}

void ProcessorEditor::EffectSection::setBounds (kra::Layout layout)
{
    // At 200 by 300 from the origin, the tab takes the top 30 pixels, a gap the next 6, and the
    // editor gets 200 by 264 at y = 36. The arrows are 25 square at x = 0 and x = 175, overlapping
    // the editor.
    juce::Rectangle<int> area (layout.x, layout.y, layout.width, layout.height);
    typeButton.setBounds (area.removeFromTop (std::min (area.getHeight(), 30)));
    area.removeFromTop (std::min (area.getHeight(), 6));

    const auto arrowHeight = std::min (area.getHeight(), 25);
    const auto leftWidth = std::min (area.getWidth(), 25);
    // The right arrow gets only the width the left one leaves, so the two never overlap: in a
    // width of 40 they are 25 and 15 wide.
    const auto rightWidth = std::min (area.getWidth() - leftWidth, 25);
    moveLeftButton.setBounds (area.getX(), area.getY(), leftWidth, arrowHeight);
    moveRightButton.setBounds (area.getRight() - rightWidth, area.getY(), rightWidth, arrowHeight);

    // There is no editor until the slot's first type callback. During construction the callback of
    // slot 0 already lays out all three sections, while the later ones are still empty.
    if (editor != nullptr)
        editor->setBounds (area);
}

ProcessorEditor::NoneEditor::NoneEditor() = default;
ProcessorEditor::NoneEditor::~NoneEditor() = default;

std::unique_ptr<juce::Component> ProcessorEditor::NoneEditor::Create (IComponentData&, int slot)
{
    auto editor = std::make_unique<NoneEditor>();
    editor->setName ("Effect Slot " + juce::String (slot + 1));
    return editor;
}

void ProcessorEditor::NoneEditor::paint (juce::Graphics& g)
{
    g.setColour (Colours::get (this, Colours::Normal));
    g.drawText (getName(), getLocalBounds().toFloat(), juce::Justification::centred, true);
}

ProcessorEditor::ProcessorEditor (IComponentData& data)
    : callbacks (data.getParameterModel()),
      sections { { EffectSection { data, EffectChainParameters::ProcessorType1 },
                   EffectSection { data, EffectChainParameters::ProcessorType2 },
                   EffectSection { data, EffectChainParameters::ProcessorType3 } } },
      tooltips (data)
{
    // The gradient covers the whole strip: nothing behind it needs painting.
    setOpaque (drawsEconomically());

    // Only the tabs are added here; editors and arrows join the strip in onSlotTypeChange().
    for (auto& section : sections)
        addAndMakeVisible (section.typeButton);

    // The callbacks and the arrows' click handlers keep a reference to the data, which must
    // therefore outlive this component.
    for (int slot = 0; slot < (int) sections.size(); ++slot)
        callbacks.addCallback (
            typeIds()[(std::size_t) slot],
            [this, &data, slot] (juce::var value) { onSlotTypeChange (data, slot, (float) (double) value); },
            true);

    for (std::size_t i = 0; i < sections.size(); ++i)
        tooltips.set (sections[i].typeButton, "Effect Slot " + juce::String (i + 1) + " Type");
}

ProcessorEditor::~ProcessorEditor() = default;

void ProcessorEditor::onSlotTypeChange (IComponentData& data, int slot, float value)
{
    auto& section = sections[(std::size_t) slot];
    const auto& create = ProcessorEditorFactory.at (typeFromNormalised (value));

    // The old editor goes only once the new one is in place.
    auto previous = std::exchange (section.editor, create (data, slot));
    addAndMakeVisible (*section.editor);
    previous.reset();

    // Runs on each type change because the new editor has just been added above the arrows, which
    // lie over its top corners; without toFront() it would cover them.
    const auto showArrow = [this] (IconButton& arrow, std::function<void()> onClick)
    {
        addAndMakeVisible (arrow);
        arrow.toFront (false);
        arrow.onClick = std::move (onClick);
    };

    // Slot 0 gets no left arrow and slot 2 no right one, which upholds swapProcessors()'s
    // condition that the neighbour exists.
    if (slot > 0)
        showArrow (section.moveLeftButton, [this, &data, slot] { swapProcessors (data, slot, true); resized(); });

    if (slot < 2)
        showArrow (section.moveRightButton, [this, &data, slot] { swapProcessors (data, slot, false); resized(); });

    resized();
}

void ProcessorEditor::paint (juce::Graphics& g)
{
    const auto background = Colours::get (this, Colours::Background);
    const auto t0 = sections[0].typeButton.getBoundsInParent();
    const auto t1 = sections[1].typeButton.getBoundsInParent();
    const auto t2 = sections[2].typeButton.getBoundsInParent();

    // The listed values are what the picture depends on besides the size. Anything further that
    // the drawing comes to use belongs in the list too, or an outdated picture could stay on
    // screen.
    backdrop.draw (g, getWidth(), getHeight(),
                   { (juce::int64) background.getARGB(), t0.getX(), t0.getBottom(), t0.getWidth(), t1.getX(), t1.getBottom(),
                     t1.getWidth(), t2.getX(), t2.getBottom(), t2.getWidth() },
                   [&] (juce::Graphics& p)
    {
        p.setGradientFill (juce::ColourGradient (background, 0.0f, 0.0f, Colours::scaled (background, 0.7142857f),
                                                 (float) getWidth(), (float) getHeight(), false));
        p.fillAll();

        // A faint shadow under each tab.
        for (const auto& r : { t0, t1, t2 })
        {
            // The shadow starts as black at alpha 13 of 255, about 5 percent, and reaches full
            // transparency after 100 pixels. The rectangle has the same height, so no lower edge
            // shows.
            p.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0x0d000000), (float) r.getBottom(),
                                                               juce::Colours::transparentBlack, (float) (r.getBottom() + 100)));
            p.fillRect (r.getX(), r.getBottom(), r.getWidth(), 100);
        }
    });
}

void ProcessorEditor::resized()
{
    const auto cells = EffectLayout::threeCells (EffectLayout::inset (getLocalBounds()));

    for (std::size_t i = 0; i < sections.size(); ++i)
        sections[i].setBounds (toLayout (cells[i]));
}

void swapProcessors (IComponentData& data, int slot, bool left)
{
    const auto other = left ? slot - 1 : slot + 1;
    auto* typeA = data.getParameter (typeIds()[(std::size_t) slot]);
    auto* typeB = data.getParameter (typeIds()[(std::size_t) other]);

    if (typeA == nullptr || typeB == nullptr)
        return;

    // Both old values are kept beyond the writes, as the type names that steer the scan below are
    // derived from them.
    const auto a = typeA->getValue();
    const auto b = typeB->getValue();
    ParameterWrites::write (*typeA, b);
    ParameterWrites::write (*typeB, a);

    const auto nameA = enumeratorName (ProcessorEditor::typeFromNormalised (a));
    const auto nameB = enumeratorName (ProcessorEditor::typeFromNormalised (b));

    // An identifier that several list entries lead to gets the same value
    // each time, and is written once.
    ParameterWrites pending (ParameterWrites::Order::ByIdentifier);

    for (const auto& id : data.getParameterIds())
    {
        const auto text = id.toString();

        // The match ignores the slot number, so entries of any slot, and amounts as well as plain
        // parameters, can lead to the same pair of keys.
        if (! text.contains (nameA) && ! text.contains (nameB))
            continue;

        const auto base = getParamName (text);
        // Keys use the zero-based slot: moving slot 1 left pairs the base followed by "1_" with
        // the base followed by "0_", each ending in the class name. A key that names no parameter
        // needs no check, since exchange() then queues nothing.
        const auto keyA = base + juce::String (slot) + "_" + IEffectProcessor::EffectModClass;
        const auto keyB = base + juce::String (other) + "_" + IEffectProcessor::EffectModClass;
        pending.exchange (data, keyA, keyB);

        // Choices carry no modulation amounts.
        if (text.contains ("Order") || text.contains ("Type"))
            continue;

        for (std::size_t i = 0; i < NumPolyModulators; ++i)
        {
            // An amount's identifier is the parameter's key, an underscore and the modulator's
            // name.
            const auto modulator = enumeratorName ((PolyModulatorId) i);
            pending.exchange (data, keyA + "_" + modulator, keyB + "_" + modulator);
        }
    }

    // Must wait until the scan is over: exchange() reads current values, so if writes were made
    // along the way, a second entry leading to the same pair would swap it back.
    pending.apply();
}

// "Gain12_3" gives "Gain". The cut falls at the first digit, so a parameter's own name must
// contain none before the slot number if swapProcessors() is to rebuild its key.
juce::String getParamName (const juce::String& id)
{
    for (auto p = id.getCharPointer(); ! p.isEmpty(); ++p)
        if (std::iswdigit ((wint_t) *p))
            return juce::String (id.getCharPointer(), p);

    return {};
}

} // namespace nrl
