#pragma once

#include "Slider.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** The knob of a modulatable parameter with its modulation shown around
    it: an effect parameter gets an effect knob and one point per voice, any
    other parameter a terminal knob and one point for the macros and LFOs.
    Hovering the knob opens the modulation editor popup with the amount
    knobs, and hovering another modulated knob closes it. Not a component:
    the owner adds and places the parts. Message thread only. */
class ModulatedParameterSlider
{
public:
    /** id: a modulatable parameter, without assignment. */
    ModulatedParameterSlider (IComponentData& data, const ParameterId& id);
    ~ModulatedParameterSlider();

    /** The visualizer, then the knob above it. */
    void addTo (juce::Component* parent);
    /** The visualizer fills the layout; the knob sits inside it. */
    void setBounds (kra::Layout layout);
    /** Disables the knob and hides its modulation. */
    void setEnabled (bool enabled);
    juce::Rectangle<int> getBoundsInParent() const;
    /** On the knob and the visualizer, with their children's events. */
    void addMouseListener (juce::MouseListener* listener);
    void removeMouseListener (juce::MouseListener* listener);

    Slider* getSlider() const noexcept { return slider.get(); }
    juce::Component* getVisualizer() const noexcept { return visualizer.get(); }
    const kra::PopupClient& getPopup() const noexcept { return popup; }

private:
    void onHover (bool isOver);
    void onHoveredParameter (const juce::String& hovered);
    bool findHost();

    IComponentData& data;
    ParameterId id;
    bool isEffect = false;
    std::unique_ptr<Slider> slider;
    std::unique_ptr<juce::Component> visualizer;
    std::unique_ptr<kra::MouseHoverListener> hoverListener;
    kra::PopupClient popup;
    kra::ValueTreeCallbacks uiCallbacks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModulatedParameterSlider)
};

} // namespace nrl
