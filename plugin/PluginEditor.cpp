#include "PluginEditor.h"

#include "gui/theme/Colours.h"

// The processor's factory for its editor is defined here, beside the editor,
// so that the processor's own source needs nothing of the editor.
juce::AudioProcessorEditor* NimbrelAudioProcessor::createEditor()
{
    return new NimbrelAudioProcessorEditor (*this);
}

NimbrelAudioProcessorEditor::NimbrelAudioProcessorEditor (NimbrelAudioProcessor& processorToUse)
    : juce::AudioProcessorEditor (processorToUse),
      kra::PopupHost (static_cast<juce::Component&> (*this)),
      processor (processorToUse)
{
    processor.getEditorCounter().fetch_add (1);

    auto ui = uiModel.getTree();
    const auto wrapperType = processor.wrapperType;
    const auto* description = (int) wrapperType >= 0 && (int) wrapperType <= (int) juce::AudioProcessor::wrapperType_LV2
                                  ? juce::AudioProcessor::getWrapperTypeDescription (wrapperType)
                                  : "";
    ui.setProperty (nrl::UiModel::WrapperTypeDesc, juce::String (description), nullptr);
    ui.setProperty (nrl::UiModel::WrapperType, (int) wrapperType, nullptr);

    nrl::Colours::set (getLookAndFeel(), nrl::Colours::Application, nrl::Colours::FrontPlateDefault);

    for (const auto& id : processor.getParameterIdList())
        if (auto* parameter = processor.findParameter (id))
            parametersModel.addParameter (parameter);

    mainPanel = std::make_unique<nrl::NimbrelEditor> (static_cast<nrl::IComponentData&> (*this));
    addAndMakeVisible (*mainPanel);

    const auto followSection = [this] (const juce::Identifier& property, bool& expanded)
    {
        uiModelCallbacks.addCallback (
            property,
            [this, &expanded] (juce::var value)
            {
                expanded = (bool) value;
                applySize();
                resized();
            },
            true);
    };
    followSection (nrl::UiModel::TransformEditorExpanded, transformEditorExpanded);
    followSection (nrl::UiModel::LfoEditorExpanded, lfoEditorExpanded);
    uiModelCallbacks.addCallback (
        nrl::UiModel::Scale,
        [this] (juce::var value)
        {
            // A zoom that is no number or out of range never reaches the
            // transform; the last good one stays.
            if (const auto scale = nrl::UiModel::readScale (value))
            {
                uiScale = (float) *scale;
                applyScale();
            }
        },
        true);
    // The panel repaints itself in a new theme; the ground around it too.
    uiModelCallbacks.addCallback (nrl::UiModel::ThemeColour, [this] (juce::var)
                                  {
                                      if (! fixedSize.hasOwnSize())
                                          repaint();
                                  },
                                  false);

    propertiesModel.addSyncedProperty (nrl::UiModel::LfoEditorExpanded);
    propertiesModel.addSyncedProperty (nrl::UiModel::TransformEditorExpanded);
    propertiesModel.addSyncedProperty (nrl::UiModel::Scale,
                                       [] (const juce::var& stored) { return nrl::UiModel::readScale (stored).has_value(); });
    // A damaged theme (too few digits reads as a transparent colour) would
    // wash every text out; the default stays instead.
    propertiesModel.addSyncedProperty (nrl::UiModel::ThemeColour, [] (const juce::var& stored)
                                       { return nrl::NimbrelEditor::parseThemeColour (stored.toString()).isOpaque(); });
}

NimbrelAudioProcessorEditor::~NimbrelAudioProcessorEditor()
{
    processor.getEditorCounter().fetch_sub (1);

    // Popup contents may call into the panels and models below, which go
    // before the popup host would close them itself.
    closeAllPopups();
}

int NimbrelAudioProcessorEditor::getWindowHeight (bool lfoExpanded, bool transformExpanded) noexcept
{
    return 462 + (lfoExpanded ? 277 : 195) + (transformExpanded ? 181 : 0);
}

void NimbrelAudioProcessorEditor::applySize()
{
    const auto height = getWindowHeight (lfoEditorExpanded, transformEditorExpanded);
    fixedSize.setSize (Width, height);
    setBounds (getX(), getY(), Width, height);
}

void NimbrelAudioProcessorEditor::applyScale()
{
    // A new zoom asks the window for the editor's own size again, also where
    // it holds a size imposed from outside.
    applySize();
    juce::AudioProcessorEditor::setScaleFactor (uiScale * hostScale);
}

void NimbrelAudioProcessorEditor::resized()
{
    // The panel keeps the editor's own size, also in a larger or smaller
    // window that a window manager or host imposes: it is never stretched.
    if (mainPanel != nullptr)
        mainPanel->setBounds (0, 0, Width, getWindowHeight (lfoEditorExpanded, transformEditorExpanded));
}

void NimbrelAudioProcessorEditor::paint (juce::Graphics& g)
{
    if (mainPanel == nullptr || fixedSize.hasOwnSize())
        return;

    g.excludeClipRegion (mainPanel->getBounds());
    g.fillAll (nrl::Colours::get (this, nrl::Colours::Background));
}

void NimbrelAudioProcessorEditor::setScaleFactor (float newScale)
{
    hostScale = newScale;
    applyScale();
}

juce::ValueTree NimbrelAudioProcessorEditor::getParameterModel()
{
    return parametersModel.getTree();
}

juce::ValueTree NimbrelAudioProcessorEditor::getMonoModulatorsModel()
{
    return monoModulatorsModel.getTree();
}

juce::ValueTree NimbrelAudioProcessorEditor::getPresetModel()
{
    return processor.getPresetModel();
}

juce::ValueTree NimbrelAudioProcessorEditor::getUiModel()
{
    return uiModel.getTree();
}

juce::ValueTree NimbrelAudioProcessorEditor::getModulationsModel()
{
    return modulationsModel.getTree();
}

std::vector<juce::Identifier> NimbrelAudioProcessorEditor::getParameterIds()
{
    return processor.getParameterIdList();
}

juce::RangedAudioParameter* NimbrelAudioProcessorEditor::getParameter (const juce::Identifier& id)
{
    return processor.findParameter (id);
}

nrl::IVectorSpaceAccess& NimbrelAudioProcessorEditor::getVectorSpaceAccess()
{
    return *this;
}

nrl::IVectorSpaceAccess::View NimbrelAudioProcessorEditor::readInitial (nrl::PolyModulatorId id)
{
    return View (polyModulatorsModel.initialTable[nrl::PolyModulators::indexOf (id)]);
}

nrl::IVectorSpaceAccess::View NimbrelAudioProcessorEditor::readTransformed (nrl::PolyModulatorId id)
{
    return View (polyModulatorsModel.transformedTable[nrl::PolyModulators::indexOf (id)]);
}
