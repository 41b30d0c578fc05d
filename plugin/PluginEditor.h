#pragma once

#include "PluginProcessor.h"

#include "gui/IComponentData.h"
#include "gui/controls/FixedWindowSize.h"
#include "gui/panels/NimbrelEditor.h"
#include "models/modulation/ModulationsModel.h"
#include "models/modulation/MonoModulatorsModel.h"
#include "models/modulation/PolyModulatorsModel.h"
#include "models/parameters/PluginParametersModel.h"
#include "models/ui/PropertiesModel.h"
#include "models/ui/UiModel.h"

#include <kra_gui/kra_gui.h>

/** The editor window: owns the editor's models, counts itself in the
    processor's editor counter while it exists, sizes itself from the UI
    model's expanded flags, scales by the host's factor times the user's
    zoom, hosts every popup of the editor and gives panels and controls
    their access to models, parameters and per-voice data.
    Message thread only. */
class NimbrelAudioProcessorEditor : public juce::AudioProcessorEditor,
                                    public kra::PopupHost,
                                    public nrl::IComponentData,
                                    public nrl::IVectorSpaceAccess
{
public:
    static constexpr int Width = 1000;

    explicit NimbrelAudioProcessorEditor (NimbrelAudioProcessor& processor);
    ~NimbrelAudioProcessorEditor() override;

    void resized() override;
    /** The host's display scale; the editor applies it times the zoom. */
    void setScaleFactor (float newScale) override;

    juce::ValueTree getParameterModel() override;
    juce::ValueTree getMonoModulatorsModel() override;
    juce::ValueTree getPresetModel() override;
    juce::ValueTree getUiModel() override;
    juce::ValueTree getModulationsModel() override;
    std::vector<juce::Identifier> getParameterIds() override;
    juce::RangedAudioParameter* getParameter (const juce::Identifier& id) override;
    nrl::IVectorSpaceAccess& getVectorSpaceAccess() override;
    nrl::FrameClock& getFrameClock() override { return frameClock; }

    View readInitial (nrl::PolyModulatorId id) override;
    View readTransformed (nrl::PolyModulatorId id) override;

    /** 462 pixels of fixed rows, the LFO rows (277, or 195 collapsed) and the
        transform rows (181, or none collapsed). */
    static int getWindowHeight (bool lfoEditorExpanded, bool transformEditorExpanded) noexcept;

    /** The scale the editor is drawn at: host scale times zoom. */
    float getEffectiveScale() const noexcept { return hostScale * uiScale; }

private:
    void applySize();
    void applyScale();

    // 1
    NimbrelAudioProcessor& processor;
    // 2
    nrl::PluginParametersModel parametersModel;
    // 3
    nrl::MonoModulatorsModel monoModulatorsModel { processor };
    // 4
    nrl::PolyModulatorsModel polyModulatorsModel { processor };
    // 5
    nrl::UiModel uiModel;
    // 6
    nrl::ModulationsModel modulationsModel;
    // 7
    nrl::PropertiesModel propertiesModel { uiModel.getTree() };
    // Before the main panel, whose visualizers follow it.
    nrl::FrameClock frameClock { *this };
    // 8
    std::unique_ptr<nrl::NimbrelEditor> mainPanel;
    // 9
    kra::ValueTreeCallbacks uiModelCallbacks { uiModel.getTree() };
    // 10
    bool lfoEditorExpanded = true;
    // 11
    bool transformEditorExpanded = true;
    // 12
    float hostScale = 1.0f;
    // 13
    float uiScale = 1.0f;
    /** The size follows only the sections and the zoom, whatever the host
        or a window manager asks. */
    nrl::FixedWindowSize fixedSize { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NimbrelAudioProcessorEditor)
};
