/*
 * Pairs a knob with the visualizer of its modulation and runs the amount popup through the UI
 * model. Hovering opens the popup and then writes the knob's id to HoveredParameter; the other
 * knobs hear that change and close theirs. The knob's kind is fixed at construction by the
 * modulation class. Members are destroyed in reverse order, so the model callback goes first, then
 * the popup and the hover listener, and the knob they refer to last.
 */
#include "ModulatedParameterSlider.h"

#include "OtherDspSlider.h"
#include "TerminalSlider.h"
#include "dsp/IEffectProcessor.h"
#include "gui/popups/ModulationEditorPopup.h"
#include "gui/popups/ModulationsOverlay.h"
#include "gui/popups/PopupHostSearch.h"
#include "gui/visualizers/MonoModulationVisualizer.h"
#include "gui/visualizers/PolyModulationVisualizer.h"
#include "models/ui/UiModel.h"

namespace nrl
{
ModulatedParameterSlider::ModulatedParameterSlider (IComponentData& dataToUse, const ParameterId& idToUse)
    : data (dataToUse),
      id (idToUse),
      isEffect (idToUse.modClass == IEffectProcessor::EffectModClass),
      uiCallbacks (dataToUse.getUiModel())
{
    const auto identifier = id.toIdentifier();

    if (isEffect)
    {
        slider = std::make_unique<OtherDspSlider> (data, identifier);
        visualizer = std::make_unique<PolyModulationVisualizer> (data, id);
    }
    else
    {
        slider = std::make_unique<TerminalSlider> (data, identifier);
        visualizer = std::make_unique<MonoModulationVisualizer> (data, id);
    }

    // Marks the knob with its parameter's identifier for the modulations overlay.
    ModulationsOverlay::setParameter (*slider, identifier);

    hoverListener = std::make_unique<kra::MouseHoverListener> (slider.get());
    hoverListener->onHover = [this] (bool isOver) { onHover (isOver); };

    uiCallbacks.addCallback (UiModel::HoveredParameter, [this] (juce::var hovered) { onHoveredParameter (hovered.toString()); }, false);
}

// The popup client closes an open popup; the host erases it later, and
// until then the popup finds this knob gone.
ModulatedParameterSlider::~ModulatedParameterSlider() = default;

// Looked up on use and then kept: during construction the knob has no parent yet, since addTo
// comes later, so a search from it could not reach a host.
bool ModulatedParameterSlider::findHost()
{
    if (popup.host == nullptr)
        popup.host = findPopupHost (slider.get());

    return popup.host != nullptr;
}

void ModulatedParameterSlider::onHover (bool isOver)
{
    const auto hasHost = findHost();

    // Leaving closes nothing here; the popup's own OnMouseLeave condition does that.
    // HoveredParameter also keeps its value.
    if (! isOver)
        return;

    // A knob without parameter has no amounts to edit.
    if (hasHost && ! popup.isValid() && data.getParameter (id.toIdentifier()) != nullptr)
    {
        popup.popupId = popup.host->createPopup();
        popup.setRelativeComponent (*slider, false);
        popup.setContentComponent (std::make_unique<ModulationEditorPopup> (data, id, popup, *slider));
        popup.setCloseCondition (kra::PopupCloseCondition::OnMouseLeave);
        popup.show();
    }

    // Written even when no popup was opened, so that a popup of another knob still closes. The
    // callback also reaches this knob, where the equal id leaves the new popup open. Hovering the
    // same knob again changes no property and so notifies nobody.
    data.getUiModel().setProperty (UiModel::HoveredParameter, id.toIdentifier().toString(), nullptr);
}

void ModulatedParameterSlider::onHoveredParameter (const juce::String& hovered)
{
    // isValid forgets a popup that the host has erased.
    if (! findHost() || ! popup.isValid())
        return;

    // Hovering another modulated knob closes this one's popup.
    const auto own = id.toIdentifier().toString();

    // An empty id names no parameter, so a change of the hovered one says nothing about this knob.
    if (own.isNotEmpty() && hovered != own)
        popup.destroy();
}

void ModulatedParameterSlider::addTo (juce::Component* parent)
{
    // Hidden while the knob is disabled, whenever it is added.
    parent->addChildComponent (*visualizer);
    // addChildComponent leaves the visibility alone, so it is set here from the knob; setEnabled
    // may therefore be called before or after addTo.
    visualizer->setVisible (slider->isEnabled());
    parent->addAndMakeVisible (*slider);
}

void ModulatedParameterSlider::setBounds (kra::Layout layout)
{
    // A 60 x 60 layout gives the visualizer all of it, an effect knob 46 x 46 and a terminal knob
    // 50 x 50.
    const juce::Rectangle<int> area (layout.x, layout.y, layout.width, layout.height);
    visualizer->setBounds (area);
    // So that the rail and the points circle the knob.
    slider->setBounds (area.reduced (isEffect ? 7 : 5));
}

void ModulatedParameterSlider::setEnabled (bool enabled)
{
    slider->setEnabled (enabled);
    visualizer->setVisible (enabled);
}

// The knob's bounds, not those given to setBounds: for an effect knob laid out at 0, 0, 60, 60
// this is 7, 7, 46, 46.
juce::Rectangle<int> ModulatedParameterSlider::getBoundsInParent() const
{
    return slider != nullptr ? slider->getBoundsInParent() : juce::Rectangle<int>();
}

void ModulatedParameterSlider::addMouseListener (juce::MouseListener* listener)
{
    // The listener is not owned. It hears two components, with positions relative to the one that
    // got the event, and must be removed before it is destroyed.
    slider->addMouseListener (listener, true);
    visualizer->addMouseListener (listener, true);
}

void ModulatedParameterSlider::removeMouseListener (juce::MouseListener* listener)
{
    slider->removeMouseListener (listener);
    visualizer->removeMouseListener (listener);
}

} // namespace nrl
