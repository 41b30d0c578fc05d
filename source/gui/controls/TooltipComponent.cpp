/*
 * Turns changes of the UI model's Tooltip property into label text. Text is shown directly, while
 * an empty value only starts the timer, whose callback does the clearing.
 */
#include "TooltipComponent.h"

#include "models/ui/UiModel.h"

namespace nrl
{
TooltipComponent::TooltipComponent (IComponentData& data)
    : callbacks (data.getUiModel())
{
    label.setJustificationType (juce::Justification::centred);

    callbacks.addCallback (
        UiModel::Tooltip,
        [this] (juce::var value)
        {
            const auto text = value.toString();
            // Every change cancels a pending clear, or a timer started by an earlier empty value
            // would wipe the new text.
            stopTimer();

            if (text.isNotEmpty())
                label.setText (text, juce::dontSendNotification);
            else
                startTimer (ClearDelayMs);
        },
        true);
}

TooltipComponent::~TooltipComponent()
{
    stopTimer();
}

void TooltipComponent::timerCallback()
{
    label.setText ({}, juce::dontSendNotification);
    // JUCE timers repeat, so this one is stopped after its single clear.
    stopTimer();
}

void TooltipComponent::addTo (juce::Component* parent)
{
    label.setVisible (true);

    if (parent != nullptr)
        parent->addAndMakeVisible (label);
}

void TooltipComponent::setBounds (kra::Layout layout)
{
    label.setBounds (layout.x, layout.y, layout.width, layout.height);
}

} // namespace nrl
