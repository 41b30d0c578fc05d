/*
 * Registers a macro as a public float parameter and keeps its latest value in a member, which the
 * on-change function writes and getValue reads.
 */
#include "dsp/modulation/MacroModulator.h"

#include "parameters/ParameterTextFunctions.h"

namespace nrl
{
juce::Identifier MacroModulator::CreateId (int n)
{
    return "Macro_" + juce::String (n);
}

MacroModulator::MacroModulator (ParameterDirector& director, int n)
{
    auto& options = director.publicDirector.addFloat (CreateId (n), { -1.0f, 1.0f, 0.0f, 1.0f }, 0.0f);
    // The identifier takes an underscore and this name a space: "Macro_2" and "Macro 2".
    options.name = "Macro " + juce::String (n);
    options.shortName = "M" + juce::String (n);
    options.onChange = [this] (float realValue) { value = realValue; };
    options.valueToText = &ParameterTextFunctions::Percent;
    options.textToValue = &ParameterTextFunctions::PercentFromText;
}

} // namespace nrl
