/*
 * Implements the steps that editors with type buttons share. Buttons, texts and grid places are
 * matched by index, so their orders must agree.
 */
#include "TypeButtonGrid.h"

#include <cmath>

namespace nrl
{
void addTypeButtons (juce::Component& editor, std::span<ParameterSetterButton> buttons, juce::Label& caption)
{
    for (auto& button : buttons)
        editor.addAndMakeVisible (button);

    editor.addAndMakeVisible (caption);
}

void setTypeTooltips (Tooltips& tooltips, std::span<ParameterSetterButton> buttons, const juce::StringArray& texts)
{
    jassert ((int) buttons.size() == texts.size());

    for (std::size_t i = 0; i < buttons.size(); ++i)
        tooltips.set (buttons[i], texts[(int) i]);
}

void placeTypeButtons (const EffectLayout::TypeGrid& grid, std::span<ParameterSetterButton> buttons, juce::Label& caption)
{
    // The grid may have more places than buttons, and the extra ones stay empty, but it must not
    // have fewer.
    jassert (buttons.size() <= grid.buttons.size());
    caption.setBounds (grid.label);

    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i].setBounds (grid.buttons[i]);
}

juce::String typeLabelText (float normalised, const juce::StringArray& texts)
{
    // With six texts, 0.4 gives index 2, 1.2 gives 6 and so "error", while -0.05 rounds to zero
    // and still gives the first text. An empty list gives "error" for every value.
    const auto index = std::round (normalised * (float) (texts.size() - 1));

    // Checked before the conversion: a negative or huge float has no integer.
    if (! std::isfinite (index) || index < 0.0f || index >= (float) texts.size())
        return "error";

    return texts[(int) index];
}

void followTypeParameter (juce::Label& label, kra::ValueTreeCallbacks& callbacks, const juce::Identifier& id, const juce::StringArray& texts)
{
    label.setJustificationType (juce::Justification::centred);
    // The label and texts are captured by reference, so both must live as long as the callback; a
    // temporary list of texts would dangle.
    callbacks.addCallback (
        id,
        [&label, &texts] (juce::var value) { label.setText (typeLabelText ((float) (double) value, texts), juce::dontSendNotification); },
        true);
}

} // namespace nrl
