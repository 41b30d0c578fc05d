#include "TypeButtonGrid.h"

#include <cmath>

namespace nrl
{
juce::String typeLabelText (float normalised, const juce::StringArray& texts)
{
    const auto index = std::round (normalised * (float) (texts.size() - 1));

    // Checked before the conversion: a negative or huge float has no integer.
    if (! std::isfinite (index) || index < 0.0f || index >= (float) texts.size())
        return "error";

    return texts[(int) index];
}

void followTypeParameter (juce::Label& label, kra::ValueTreeCallbacks& callbacks, const juce::Identifier& id, const juce::StringArray& texts)
{
    label.setJustificationType (juce::Justification::centred);
    callbacks.addCallback (
        id,
        [&label, &texts] (juce::var value) { label.setText (typeLabelText ((float) (double) value, texts), juce::dontSendNotification); },
        true);
}

} // namespace nrl
