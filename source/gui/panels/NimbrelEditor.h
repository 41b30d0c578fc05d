#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/TooltipComponent.h"
#include "gui/controls/Tooltips.h"
#include "gui/controls/buttons/BypassBytton.h"
#include "gui/controls/buttons/LogoButton.h"
#include "gui/controls/buttons/TogglePropertyButton.h"
#include "gui/controls/sliders/MacroSlider.h"
#include "gui/controls/sliders/SliderLabel.h"
#include "gui/controls/sliders/VoiceCountSlider.h"
#include "gui/panels/LfoEditor.h"
#include "gui/panels/ProcessorEditor.h"
#include "gui/panels/VectorSpaceEditor.h"
#include "gui/presets/PresetSelector.h"
#include "gui/theme/StaticLayer.h"
#include "gui/visualizers/VectorSpaceVisualizerPair.h"

#include <kra_gui/kra_gui.h>

#include <array>

namespace nrl
{
/** The editor's front plate and the only child of the editor shell: the
    header (logo, voices, bypass, mix, macros), the LFO and transform
    sections, which grow and shrink with the UI model's expanded flags, the
    tooltip strip and the effect strip, over a dark gradient with a noise
    texture. It installs the embedded font as the default typeface, follows
    the UI model's theme colour and opens the about popup from the logo.
    Message thread only. */
class NimbrelEditor : public juce::Component
{
public:
    /** A macro's knob and the label under it. */
    struct Macro
    {
        /** Macro n, 1 to 4. */
        Macro (IComponentData& data, int n);

        MacroSlider slider;
        SliderLabel label;
    };

    /** The mix knob, which drives no modulator, and its label. */
    struct MixSlider
    {
        explicit MixSlider (IComponentData& data);

        MacroSlider slider;
        SliderLabel label;
    };

    /** Where everything of the panel goes for a size and the two expanded
        flags; collapsed sections keep their place with zero height. */
    struct Areas
    {
        juce::Rectangle<int> logo, presetSelector;
        juce::Rectangle<int> voiceCountLabel, voiceCountSlider, bypass, mixLabel, mixKnob;
        std::array<juce::Rectangle<int>, 4> macroKnobs, macroLabels;
        juce::Rectangle<int> lfoToggle;
        /** LFOs 1 to 3 in the first row, 4 to 6 in the second. */
        std::array<juce::Rectangle<int>, 6> lfoEditors;
        juce::Rectangle<int> transformToggle;
        std::array<juce::Rectangle<int>, 3> vectorSpaceEditors, visualizerPairs;
        juce::Rectangle<int> tooltip, effectStrip;
    };

    static Areas layOut (int width, int height, bool lfoEditorExpanded, bool transformEditorExpanded);

    /** The theme colour of a text: every hexadecimal digit in order as ARGB,
        any other character skipped, so "#ff642b36" reads as "ff642b36". */
    static juce::Colour parseThemeColour (const juce::String& text);

    explicit NimbrelEditor (IComponentData& data);
    ~NimbrelEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The layout of the current size and flags. */
    Areas getAreas() const;

    /** The look-and-feel that carries the effect strip's colours. */
    juce::LookAndFeel& getEffectLookAndFeel() noexcept { return effectLookAndFeel; }

    /** The tiled texture; null before the first paint. */
    const juce::Image& getNoise() const noexcept { return noise; }

private:
    void applyThemeColour (const juce::var& value);

    // Built in this order and destroyed in reverse: the click listener and
    // the tooltips go before the components they listen to, and the effect
    // strip before the look-and-feel it is drawn with.
    LogoButton logoButton;
    kra::MouseClickListener logoClickListener { &logoButton };
    kra::PopupClient aboutPopup;
    PresetSelector presetSelector;
    VoiceCountSlider voiceCountSlider;
    SliderLabel voiceCountLabel;
    BypassBytton bypassButton;
    std::array<Macro, 4> macros;
    MixSlider mixSlider;
    TogglePropertyButton lfoToggle;
    std::array<LfoEditor, 6> lfoEditors;
    TogglePropertyButton transformToggle;
    std::array<VectorSpaceEditor, 3> vectorSpaceEditors;
    std::array<VectorSpaceVisualizerPair, 3> vectorSpaceVisualizers;
    Tooltips tooltips;
    TooltipComponent tooltipDisplay;
    juce::LookAndFeel_V4 effectLookAndFeel;
    kra::ValueTreeCallbacks uiModelCallbacks;
    juce::Image noise;
    ProcessorEditor processorEditor;
    /** The gradient, texture and shadow, drawn once per size and colour;
        opaque, since the effect strip covers what the gradient leaves. */
    StaticLayer ground { true };
    /** The ground with the still pictures of the vector-space views that hold
        still over it, drawn again from the ground when those change. */
    StaticLayer plate { true };
    /** What the plate was drawn from; kept, so that its storage is reused. */
    std::vector<juce::int64> plateState;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NimbrelEditor)
};

} // namespace nrl
