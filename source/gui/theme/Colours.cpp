#include "Colours.h"

namespace nrl::Colours
{
juce::Colour scaled (juce::Colour c, float factor)
{
    const auto channel = [factor] (juce::uint8 value) { return (juce::uint8) (int) ((float) value * factor); };
    return juce::Colour (channel (c.getRed()), channel (c.getGreen()), channel (c.getBlue()), c.getAlpha());
}

juce::Colour get (const juce::Component* component, Id id)
{
    // A component keeps its colours among its properties, most have none:
    // asking by colour id builds a pooled identifier, costly in every paint.
    if (component != nullptr && ! component->getProperties().isEmpty() && component->isColourSpecified (id))
        return component->findColour (id);

    auto& lookAndFeel = component != nullptr ? component->getLookAndFeel()
                                             : juce::LookAndFeel::getDefaultLookAndFeel();

    // Asked before finding: JUCE asserts on a colour it does not have.
    return lookAndFeel.isColourSpecified (id) ? lookAndFeel.findColour (id) : juce::Colours::black;
}

juce::Colour getTextColour (const juce::Component* component)
{
    if (component != nullptr && ! component->isEnabled())
        return get (component, Disabled);

    if (component != nullptr && component->isMouseOver (false))
        return get (component, Hover);

    return get (component, Normal);
}

void set (juce::LookAndFeel& lookAndFeel, Type type, const juce::Colour& base)
{
    const auto c = juce::Colours::white.interpolatedWith (base, 0.2f);
    const auto application = type == Application;

    lookAndFeel.setColour (Normal, scaled (c, application ? 0.7142857f : 0.9090909f));
    lookAndFeel.setColour (Disabled, scaled (c, application ? 0.5555556f : 0.8333333f));
    lookAndFeel.setColour (Hover, c);
    lookAndFeel.setColour (Background, application ? TerminalBackground : base);
    lookAndFeel.setColour (juce::Label::textColourId, lookAndFeel.findColour (Normal));
}

} // namespace nrl::Colours
