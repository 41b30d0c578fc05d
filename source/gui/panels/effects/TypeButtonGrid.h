#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/Tooltips.h"
#include "gui/controls/buttons/ParameterSetterButton.h"
#include "gui/panels/effects/EffectLayout.h"

#include <kra_gui/kra_gui.h>

#include <array>
#include <span>
#include <utility>

/** The grid of icon buttons with which the distortion and filter editors
    pick their type, and the caption under it that names the current type.
    The editors hold the buttons and the caption as members of their own;
    these helpers build, add, label and place them alike. Message thread
    only. */
namespace nrl
{
/** Button i sets the choice parameter to choice i and shows icons[i]. */
template <std::size_t N>
std::array<ParameterSetterButton, N> makeTypeButtons (IComponentData& data, const juce::Identifier& id, const char* const (&icons)[N])
{
    return [&]<std::size_t... I> (std::index_sequence<I...>)
    { return std::array<ParameterSetterButton, N> { { ParameterSetterButton { data, id, (int) I, icons[I] }... } }; }(
               std::make_index_sequence<N>());
}

/** Makes the buttons, then the caption, visible children of the editor. */
void addTypeButtons (juce::Component& editor, std::span<ParameterSetterButton> buttons, juce::Label& caption);

/** Gives button i the tooltip texts[i]. */
void setTypeTooltips (Tooltips& tooltips, std::span<ParameterSetterButton> buttons, const juce::StringArray& texts);

/** Puts the caption and the buttons, by index, in the grid's places. */
void placeTypeButtons (const EffectLayout::TypeGrid& grid, std::span<ParameterSetterButton> buttons, juce::Label& caption);

/** The text of the choice that a normalised choice value rounds to, one
    text per choice; "error" for a value that names none (out of range or
    not finite). */
juce::String typeLabelText (float normalised, const juce::StringArray& texts);

/** Centres the label and has it show the text of the choice parameter's
    current value from now on. */
void followTypeParameter (juce::Label& label, kra::ValueTreeCallbacks& callbacks, const juce::Identifier& id, const juce::StringArray& texts);

} // namespace nrl
