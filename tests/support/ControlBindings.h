#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/buttons/ParameterSetterButton.h"
#include "gui/controls/buttons/ToggleButton.h"
#include "gui/controls/menus/DropDownButton.h"
#include "gui/controls/menus/DropDownButtonMenu.h"
#include "gui/controls/sliders/Slider.h"
#include "gui/controls/sliders/VoiceCountSlider.h"
#include "support/PenHost.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nrltest
{
/** What the host hears from every parameter while this lives: the
    identifiers of those it hears anything from (a value or a gesture), and
    all it hears in one sequence across parameters, the hidden modulation
    amounts included: "begin id", "id = x" and "end id" (x as juce::String
    formats a float). */
class ParameterTouches
{
public:
    explicit ParameterTouches (nrl::IComponentData& data)
    {
        for (const auto& id : data.getParameterIds())
            if (auto* parameter = data.getParameter (id))
                listeners.push_back (std::make_unique<Listener> (*this, *parameter, id.toString().toStdString()));
    }

    /** The sequence heard when each parameter, in order, is written once
        in a gesture of its own. */
    static std::vector<std::string> gestures (const std::vector<std::pair<juce::String, float>>& writes)
    {
        std::vector<std::string> expected;

        for (const auto& [id, value] : writes)
        {
            expected.push_back ("begin " + id.toStdString());
            expected.push_back ((id + " = " + juce::String (value)).toStdString());
            expected.push_back ("end " + id.toStdString());
        }

        return expected;
    }

    std::set<std::string> touched;
    std::vector<std::string> heard;

private:
    class Listener : private juce::AudioProcessorParameter::Listener
    {
    public:
        Listener (ParameterTouches& ownerToUse, juce::AudioProcessorParameter& parameterToWatch, std::string idToReport)
            : owner (ownerToUse), parameter (parameterToWatch), id (std::move (idToReport))
        {
            parameter.addListener (this);
        }

        ~Listener() override { parameter.removeListener (this); }

    private:
        void parameterValueChanged (int, float value) override
        {
            owner.touched.insert (id);
            owner.heard.push_back (id + " = " + juce::String (value).toStdString());
        }

        void parameterGestureChanged (int, bool starting) override
        {
            owner.touched.insert (id);
            owner.heard.push_back ((starting ? "begin " : "end ") + id);
        }

        ParameterTouches& owner;
        juce::AudioProcessorParameter& parameter;
        std::string id;
    };

    std::vector<std::unique_ptr<Listener>> listeners;
};

/** Whether a component is one of the controls that write a parameter. */
inline bool isParameterControl (juce::Component& component)
{
    return dynamic_cast<nrl::Slider*> (&component) != nullptr || dynamic_cast<nrl::VoiceCountSlider*> (&component) != nullptr
        || dynamic_cast<nrl::ToggleButton*> (&component) != nullptr || dynamic_cast<nrl::DropDownButton*> (&component) != nullptr
        || dynamic_cast<nrl::ParameterSetterButton*> (&component) != nullptr || dynamic_cast<kra::ChoiceSelector*> (&component) != nullptr;
}

/** Uses a control as a person would, through JUCE's dispatch: a knob or the
    voice count is wheeled up, a drop-down's second item chosen, a choice
    selector's second choice clicked, any other control clicked. */
inline void operate (PenHost& host, juce::Component& control)
{
    if (dynamic_cast<nrl::Slider*> (&control) != nullptr || dynamic_cast<nrl::VoiceCountSlider*> (&control) != nullptr)
    {
        host.wheel (control, 1.0f);
    }
    else if (dynamic_cast<nrl::DropDownButton*> (&control) != nullptr)
    {
        host.click (control);

        if (auto* menu = host.find<nrl::DropDownButton::Menu>(); menu != nullptr && menu->getNumChildComponents() > 1)
            host.click (*menu->getChildComponent (1));

        host.closeAllPopups();
        host.runMessageLoop();
    }
    else if (dynamic_cast<kra::ChoiceSelector*> (&control) != nullptr && control.getNumChildComponents() > 1)
    {
        host.click (*control.getChildComponent (1));
    }
    else
    {
        host.click (control);
    }
}

} // namespace nrltest
