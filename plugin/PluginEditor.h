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
    /** Around the panel, where a window manager or host imposes a larger
        size, the theme's background. */
    void paint (juce::Graphics& g) override;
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

    // Built in this order and destroyed in reverse: the UI model before the
    // properties model and the callbacks that take its tree, and the models
    // and the frame clock before the main panel, whose controls and
    // visualizers follow them and so must go first.
    NimbrelAudioProcessor& processor;
    nrl::PluginParametersModel parametersModel;
    nrl::MonoModulatorsModel monoModulatorsModel { processor };
    nrl::PolyModulatorsModel polyModulatorsModel { processor };
    nrl::UiModel uiModel;
    nrl::ModulationsModel modulationsModel;
    nrl::PropertiesModel propertiesModel { uiModel.getTree() };
    nrl::FrameClock frameClock { *this };
    std::unique_ptr<nrl::NimbrelEditor> mainPanel;
    kra::ValueTreeCallbacks uiModelCallbacks { uiModel.getTree() };
    bool lfoEditorExpanded = true;
    bool transformEditorExpanded = true;
    float hostScale = 1.0f;
    float uiScale = 1.0f;
    /** The size follows only the sections and the zoom; a size that a host
        or a window manager imposes all the same is taken without asking
        again, the panel keeping its own. */
    nrl::FixedWindowSize fixedSize { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NimbrelAudioProcessorEditor)
};
