#include "Colours.h"

#include <array>

namespace nrl::Colours
{
juce::Colour scaled (juce::Colour c, float factor)
{
    const auto channel = [factor] (juce::uint8 value) { return (juce::uint8) (int) ((float) value * factor); };
    return juce::Colour (channel (c.getRed()), channel (c.getGreen()), channel (c.getBlue()), c.getAlpha());
}

namespace
{
/** The property under which Component::setColour keeps each id, taken once
    from a component it was set on: asking a component by colour id builds
    that pooled identifier again, under a lock, on every call. */
const juce::Identifier& colourProperty (Id id)
{
    static const auto names = []
    {
        std::array<juce::Identifier, Background + 1> ids;

        for (std::size_t k = 0; k < ids.size(); ++k)
        {
            juce::Component probe;
            probe.setColour ((int) k, juce::Colours::black);
            ids[k] = probe.getProperties().getName (0);
        }

        return ids;
    }();

    return names[(std::size_t) id];
}
} // namespace

juce::Colour get (const juce::Component* component, Id id)
{
    // A component keeps its colours among its properties; most have none.
    if (component != nullptr && ! component->getProperties().isEmpty() && component->getProperties().contains (colourProperty (id)))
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
