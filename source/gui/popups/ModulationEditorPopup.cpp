/*
 * Builds one column of amount knob and name for each modulator assigned to a parameter, and lays
 * them out around the knob they belong to. The constructor asks the client for a size that follows
 * from the number of columns, and resized() divides that size up again. getSliderBounds() maps the
 * knob into the popup, and hit testing, layout and closing all start from it. The timer stands for
 * one thing only, a pending close after a move sideways.
 */
#include "ModulationEditorPopup.h"

#include "dsp/IEffectProcessor.h"
#include "gui/theme/Colours.h"
#include "models/parameters/ParameterModel.h"

namespace nrl
{
namespace
{
// Each amount knob's column, and the height of the strip they sit in.
constexpr int ModWidth = 35;
constexpr int StripHeight = 72;
constexpr int Margin = 6;

// The top-level component's own position is added too; it cancels out when two results from the
// same window are subtracted.
juce::Point<int> positionInTopLevel (const juce::Component* c)
{
    juce::Point<int> position;

    for (; c != nullptr; c = c->getParentComponent())
        position += c->getPosition();

    return position;
}
} // namespace

ModulationEditorPopup::Mod::Mod (IComponentData& data, const juce::Identifier& amount)
    : knob (data, amount)
{
}

ModulationEditorPopup::ModulationEditorPopup (IComponentData& data, const ParameterId& idToUse, kra::PopupClient& client, juce::Component& sliderToUse)
    : slider (&sliderToUse),
      id (idToUse),
      popup (&client),
      isEffect (idToUse.modClass == IEffectProcessor::EffectModClass),
      tooltips (data)
{
    setName (id.toIdentifier().toString());

    for (const auto& amount : ParameterModel (data, id.toIdentifier()).getModulatorAssignmentParameters())
    {
        const auto a = ParameterId::fromString (amount.toString());
        auto mod = std::make_unique<Mod> (data, amount);

        // Macro1 reads M1, Lfo3 L3, VectorSpace2Y V2Y.
        mod->label.setText (a.modAssignment.retainCharacters ("LMV0123456789XY"), juce::dontSendNotification);
        mod->label.setJustificationType (juce::Justification::centred);
        addAndMakeVisible (mod->knob);
        addAndMakeVisible (mod->label);
        tooltips.set (mod->knob,
                      ParameterId::toDisplayString (a.modAssignment) + " Modulation Amount For " + ParameterId::toDisplayString (a.modClass)
                          + " " + ParameterId::toDisplayString (a.name));
        // Each Mod stays at its own heap address, so the child components do not move when the
        // vector grows.
        mods.push_back (std::move (mod));
    }

    // Effect knobs get their amounts above them; the others get the value
    // line above and the amounts below.
    client.setSize ((int) mods.size() * ModWidth + 2 * Margin, sliderToUse.getHeight() + (isEffect ? StripHeight : 2 * StripHeight));
    // Three amounts on a knob 40 high ask for 3 * 35 + 12 = 117 pixels across, and for 112 down
    // with one strip or 184 with two.
    client.setAlignment (isEffect ? kra::PopupAlignment::BottomAligned : kra::PopupAlignment::Centred);

    if (! isEffect)
    {
        valueLabel = std::make_unique<SliderLabelPopup> (data, id.toIdentifier());
        // Without clicks the line is left out of hit testing, so moves over it still arrive in
        // mouseMove() here.
        valueLabel->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*valueLabel);
    }
}

ModulationEditorPopup::~ModulationEditorPopup()
{
    stopTimer();
}

juce::Rectangle<int> ModulationEditorPopup::getSliderBounds() const
{
    const auto* knob = slider.get();

    if (knob == nullptr)
        return {};

    return knob->getLocalBounds() + positionInTopLevel (knob) - positionInTopLevel (this);
}

// Nothing of this object is touched after destroy(), so the call may end its life.
void ModulationEditorPopup::close()
{
    stopTimer();

    if (auto* handle = popup.get(); handle != nullptr && handle->isValid())
        handle->destroy();
}

// Points over the knob miss the popup and fall through to the knob. Once the knob is gone the
// bounds are empty and every point counts as a hit.
bool ModulationEditorPopup::hitTest (int x, int y)
{
    return ! getSliderBounds().contains (x, y);
}

void ModulationEditorPopup::mouseMove (const juce::MouseEvent& e)
{
    if (slider == nullptr)
        return;

    // The band reaches as far beyond the knob as the strip is inset, so the pointer can cross the
    // gap to the amounts, which then take the moves themselves.
    const auto band = getSliderBounds().expanded (Margin);
    const auto p = e.getEventRelativeTo (this).getPosition();

    if (p.y < band.getY() || p.y >= band.getBottom())
        close();
    else if (p.x < band.getX() || p.x >= band.getRight())
    {
        // Starting a running timer again would restart its 250 ms, and a pointer kept moving would
        // never close the popup.
        if (! isTimerRunning())
            startTimer (250);
    }
    else
        stopTimer();
}

void ModulationEditorPopup::mouseExit (const juce::MouseEvent&)
{
    // Moving onto a child such as an amount knob also counts as an exit, so reaching one cancels
    // the pending close.
    stopTimer();
}

void ModulationEditorPopup::timerCallback()
{
    close();
}

void ModulationEditorPopup::paint (juce::Graphics& g)
{
    juce::Rectangle<int> area;

    for (const auto& mod : mods)
        area = area.getUnion (mod->knob.getBounds()).getUnion (mod->label.getBounds());

    g.setColour (Colours::PopupBackground);
    g.fillRoundedRectangle (area.expanded (Margin).toFloat(), 5.0f);
}

void ModulationEditorPopup::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto stripHeight = std::min (StripHeight, h);
    auto strip = juce::Rectangle<int> (0, isEffect ? 0 : h - stripHeight, w, stripHeight).reduced (Margin);

    const auto count = mods.size();
    // With no amounts the division would be by zero, so zero or one takes the full width.
    const auto columnWidth = count >= 2 ? strip.getWidth() / (int) count : strip.getWidth();

    for (const auto& mod : mods)
    {
        auto column = strip.removeFromLeft (columnWidth);
        mod->knob.setBounds (column.removeFromTop (column.getHeight() / 2));
        mod->label.setBounds (column);
    }

    if (valueLabel == nullptr)
        return;

    // 200 x 40 over the knob, ending where the knob begins.
    const auto boxWidth = std::min (200, w);
    const auto boxHeight = std::min (40, h);
    const auto x = getSliderBounds().getCentreX() - 100;
    // At a height of 184 this is 72 - 40 = 32, so the line spans 32 to 72. The clamps below keep
    // it inside a popup narrower than 200.
    const auto y = std::min (StripHeight, h - StripHeight) - std::min (40, h - StripHeight);
    valueLabel->setBounds (std::max (0, std::min (x, w - 200)), std::max (0, std::min (y, h - 40)), boxWidth, boxHeight);
}

} // namespace nrl
