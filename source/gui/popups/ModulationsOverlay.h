#pragma once

#include "gui/IComponentData.h"
#include "models/modulation/ModulationsModel.h"

#include <kra_gui/kra_gui.h>

#include <map>

namespace nrl
{
/** A transparent layer over the editor that shows every modulation in use:
    a curve from each modulated knob to the control of each of its
    modulators, a dot on each and the modulators emphasized. Controls take
    part by tagging themselves once, at construction, with the static
    helpers. It collects when it is put into its popup and closes at the
    next mouse press anywhere; it holds the controls and its popup weakly,
    so either may go first. Message thread only. */
class ModulationsOverlay : public juce::Component
{
public:
    static const juce::String ParameterProperty;
    static const juce::String ModulatorProperty;

    static void setParameter (juce::Component& component, const juce::Identifier& id);
    static juce::String getParameter (const juce::Component& component);
    static void setModulator (juce::Component& component, MonoModulatorId id);
    static void setModulator (juce::Component& component, PolyModulatorId id);
    static juce::String getModulator (juce::Component& component);

    ModulationsOverlay (IComponentData& data, kra::IPopupHandle& popup);
    ~ModulationsOverlay() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void parentHierarchyChanged() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The modulator names drawn for each modulated parameter. */
    const std::map<juce::String, std::vector<juce::String>>& getConnections() const noexcept { return connections; }

private:
    void collect (juce::Component& component);
    void connect();
    void emphasizeAll (const std::function<bool (const juce::String&)>& isUsed);
    void drawPoint (juce::Graphics& g, juce::Point<float> p, const juce::String& label);

    IComponentData& data;
    juce::WeakReference<kra::IPopupHandle> popup;
    std::map<juce::String, juce::WeakReference<juce::Component>> parameterComponents;
    std::map<juce::String, juce::WeakReference<juce::Component>> modulatorComponents;
    std::map<juce::String, std::vector<juce::String>> connections;
    // Kept from construction: the emphasis is cleared in the destructor,
    // which may run while the editor is being torn down.
    ModulationsModel::Controller emphasis;
    /** Kept, so that their storage is reused from curve to curve. */
    juce::Path curve, outline;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModulationsOverlay)
};

} // namespace nrl
