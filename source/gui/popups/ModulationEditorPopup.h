#pragma once

#include "gui/controls/Tooltips.h"
#include "gui/controls/sliders/ModulationSlider.h"
#include "SliderLabelPopup.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** Opens over a modulated knob while it is hovered: one small knob per
    modulation amount with its modulator's short name, and for parameters
    other than effect parameters the value line above the knob. The pointer
    passes through to the knob; moving past the knob's band above or below
    closes the popup at once, sideways after 250 ms. It holds the knob and
    its popup weakly, so the knob may go while the popup is open; it then
    does nothing but wait for the host to erase it. Message thread only. */
class ModulationEditorPopup : public juce::Component,
                              private juce::Timer
{
public:
    /** One amount: its knob and, under it, the modulator's short name. */
    struct Mod
    {
        Mod (IComponentData& data, const juce::Identifier& amount);

        ModulationSlider knob;
        juce::Label label;
    };

    /** Sizes and aligns itself through the client, which must be valid. */
    ModulationEditorPopup (IComponentData& data, const ParameterId& id, kra::PopupClient& client, juce::Component& slider);
    ~ModulationEditorPopup() override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Whether the pointer's leaving sideways will close it in a moment. */
    bool isClosing() const { return isTimerRunning(); }

    /** The knob's bounds in the popup's coordinates; empty once it is gone. */
    juce::Rectangle<int> getSliderBounds() const;

    const std::vector<std::unique_ptr<Mod>>& getMods() const noexcept { return mods; }
    /** Null for effect parameters. */
    const SliderLabelPopup* getValueLabel() const noexcept { return valueLabel.get(); }

private:
    void timerCallback() override;
    void close();

    juce::WeakReference<juce::Component> slider;
    ParameterId id;
    juce::WeakReference<kra::IPopupHandle> popup;
    bool isEffect = false;
    std::vector<std::unique_ptr<Mod>> mods;
    std::unique_ptr<SliderLabelPopup> valueLabel;
    Tooltips tooltips;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModulationEditorPopup)
};

} // namespace nrl
