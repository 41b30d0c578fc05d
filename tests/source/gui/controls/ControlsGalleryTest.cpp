#include <gtest/gtest.h>

#include "gui/controls/EmphasisArea.h"
#include "gui/controls/buttons/BypassBytton.h"
#include "gui/controls/buttons/IconButton.h"
#include "gui/controls/buttons/ParameterSetterButton.h"
#include "gui/controls/buttons/TextButton.h"
#include "gui/controls/buttons/TogglePropertyButton.h"
#include "gui/controls/buttons/ToggleButton.h"
#include "gui/controls/menus/ChoiceSelector.h"
#include "gui/controls/menus/DropDownButton.h"
#include "gui/controls/menus/DropDownButtonMenu.h"
#include "gui/controls/menus/EffectSlotDropDownButton.h"
#include "gui/controls/sliders/MacroSlider.h"
#include "gui/controls/sliders/ModulationSlider.h"
#include "gui/controls/sliders/OtherDspSlider.h"
#include "gui/controls/sliders/TerminalSlider.h"
#include "gui/controls/sliders/VoiceCountSlider.h"
#include "support/FakeComponentData.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

#include <NimbrelImages.h>

namespace
{
// Every control on the editor's background, with a drop-down's menu open,
// for people to look at: build/.../snapshots/Controls.png.
TEST (ControlsGallery, WritesASnapshotOfEveryControl)
{
    nrltest::FakeComponentData data;
    data.setParameter ("Frequency_Lfo1", 0.3f);
    data.setParameter ("DelayTime0_Effect", 0.7f);
    data.setParameter ("Frequency_Lfo1_Macro2", 0.8f);
    data.setParameter ("Macro_2", 0.6f);
    data.setParameter ("Enable_Lfo1", 1.0f);
    data.setParameter ("Enable_Lfo2", 0.0f);
    data.setParameter ("Bypass", 1.0f);
    nrltest::PenHost host (700, 420);

    nrl::TerminalSlider terminal (data, "Frequency_Lfo1");
    nrl::OtherDspSlider effect (data, "DelayTime0_Effect");
    nrl::MacroSlider macro (data, "Macro_2", nrl::MonoModulatorId::Macro2);
    nrl::ModulationSlider amount (data, "Frequency_Lfo1_Macro2");
    nrl::VoiceCountSlider voices (data, "VoiceCount");
    nrl::DropDownButton shape (data, "Shape_Lfo1");
    nrl::EffectSlotDropDownButton slot (data, "ProcessorType1");
    nrl::ChoiceSelector order (data, "FilterOrder0_Effect");
    nrl::ToggleButton enable (data, "Enable_Lfo1");
    nrl::ToggleButton disabled (data, "Enable_Lfo2");
    nrl::BypassBytton bypass (data, "Bypass");
    juce::ValueTree ui ("ui");
    nrl::TogglePropertyButton header (ui, "Expanded", "LFOs");
    nrl::ParameterSetterButton lowPass (data, "FilterType0_Effect", 0, NimbrelImages::filter_lp_svg);
    nrl::ParameterSetterButton highPass (data, "FilterType0_Effect", 1, NimbrelImages::filter_hp_svg);
    nrl::IconButton save (NimbrelImages::save_svg);
    nrl::TextButton text;
    text.setButtonText ("Init Preset");
    nrl::EmphasisArea area;
    area.emphasized = true;

    host.place (terminal, { 10, 10, 60, 60 });
    host.place (effect, { 80, 10, 60, 60 });
    host.place (macro, { 150, 10, 60, 60 });
    host.place (amount, { 220, 20, 40, 40 });
    host.place (voices, { 280, 20, 160, 40 });
    host.place (area, { 460, 10, 100, 60 });
    host.place (slot, { 10, 90, 140, 24 });
    host.place (shape, { 540, 90, 120, 30 });
    host.place (text, { 300, 90, 120, 30 });
    host.place (save, { 440, 90, 30, 30 });
    host.place (order, { 10, 140, 100, 150 });
    host.place (enable, { 130, 140, 30, 30 });
    host.place (disabled, { 170, 140, 30, 30 });
    host.place (bypass, { 210, 140, 120, 30 });
    host.place (lowPass, { 340, 140, 40, 30 });
    host.place (highPass, { 390, 140, 40, 30 });
    host.place (header, { 130, 190, 300, 24 });

    host.click (shape);
    ASSERT_NE (host.find<nrl::DropDownButton::Menu>(), nullptr);

    const auto image = nrltest::snapshot (host);
    EXPECT_TRUE (nrltest::writeSnapshot (image, "Controls").existsAsFile());

    // A few pixels the design fixes, in the controls' own theme colours.
    const auto normal = nrl::Colours::get (&host, nrl::Colours::Normal);
    const auto faint = [&] (juce::uint8 alpha) { return nrl::Colours::TerminalBackground.overlaidWith (normal.withAlpha (alpha)); };
    const struct
    {
        const char* what;
        int x, y;
        juce::Colour colour;
    } pixels[] = {
        { "the background", 600, 50, nrl::Colours::TerminalBackground },
        { "a voice cell up to the count", 350, 30, normal },
        { "a voice cell past the count", 390, 30, faint (0x26) },
        { "a voice cell of the second row", 290, 50, faint (0x26) },
        { "the lit emphasis area", 510, 40, faint (0x26) },
        { "the switched-on toggle's dot", 145, 155, normal },
        { "inside the switched-off toggle's ring", 185, 155, nrl::Colours::TerminalBackground },
    };

    for (const auto& p : pixels)
        EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (p.x, p.y), p.colour)) << p.what << ": " << image.getPixelAt (p.x, p.y).toString();
}

} // namespace
