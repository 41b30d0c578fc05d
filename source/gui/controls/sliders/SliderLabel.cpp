/*
 * Keeps one line of text in step with a parameter and draws it centred. Construction settles the
 * name first, then registers tree callbacks; each callback rebuilds the text and repaints, so
 * painting only draws a finished string. A frequency takes a longer path: the last sync type and
 * length index are remembered, and the sync type decides between hertz and a note length.
 */
#include "SliderLabel.h"

#include "dsp/modulation/TempoSyncUtility.h"
#include "gui/theme/Colours.h"

namespace nrl
{
SliderLabel::SliderLabel (IComponentData& data, const juce::Identifier& id)
    : parameter (data.getParameter (id)),
      callbacks (data.getParameterModel()),
      name (id.toString())
{
    trySetShortName();
    initTextCallbacks (ParameterId::fromString (id.toString()));
}

SliderLabel::SliderLabel (IComponentData& data, const ParameterId& id)
    : parameter (data.getParameter (id.toIdentifier())),
      callbacks (data.getParameterModel()),
      name (getDisplayName (id))
{
    trySetShortName();
    initTextCallbacks (id);
}

SliderLabel::~SliderLabel() = default;

// Each listed word is cut out once, then all digits go, then capitals split what is left:
// "DelayTime0_Effect" becomes "Time0_Effect", "Time0" and "Time".
juce::String SliderLabel::getDisplayName (const ParameterId& id)
{
    auto words = id.toIdentifier().toString();

    // In this order: "Delay" goes before "Diffuser" is looked for, so
    // "DiffuserDelayTime0_Effect" is "Time" too.
    for (const juce::String effect : { "Allpass", "Balance", "Delay", "Diffuser", "Distortion", "Filter", "_Effect" })
        if (const auto at = words.indexOf (effect); at >= 0)
            words = words.replaceSection (at, effect.length(), {});

    words = words.removeCharacters ("1234567890");

    juce::String result;

    for (auto p = words.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        // A character that differs from its lower case starts a new word, so a run of capitals is
        // spaced letter by letter.
        if (result.isNotEmpty() && juce::CharacterFunctions::toLowerCase (c) != c)
            result << ' ';

        result << juce::String::charToString (c);
    }

    return result;
}

void SliderLabel::trySetShortName()
{
    if (auto* own = dynamic_cast<kra::Parameter*> (parameter); own != nullptr && own->getShortName().isNotEmpty())
        name = own->getShortName();
}

void SliderLabel::initTextCallbacks (const ParameterId& id)
{
    // The callbacks below use the parameter unchecked, so none is registered without one.
    if (parameter == nullptr)
        return;

    if (id.name != "Frequency")
    {
        callbacks.addCallback (
            id.toIdentifier(),
            [this] (juce::var)
            {
                text = name + ": " + parameter->getText (parameter->getValue(), 100);
                repaint();
            },
            true);
        return;
    }

    callbacks.addCallback (
        ParameterId ("SyncType", id.modClass).toIdentifier(),
        [this] (juce::var value)
        {
            // The normalised choice maps by doubling: 0, 0.5 and 1 give 0, 1 and 2.
            const auto doubled = 2.0 * (double) value;

            // A choice outside Free, Standard and Triplet keeps the last one.
            if (std::isfinite (doubled) && doubled > -0.5 && doubled < 2.5)
                syncType = (std::uint64_t) std::lround (doubled);

            setFrequencyText (parameter->getValue());
        },
        true);

    callbacks.addCallback (id.toIdentifier(), [this] (juce::var value) { setFrequencyText ((float) (double) value); }, true);
}

void SliderLabel::setFrequencyText (float normalised)
{
    // Out-of-range or NaN values must not reach the integer conversion.
    const auto v = std::isfinite (normalised) ? juce::jlimit (0.0f, 1.0f, normalised) : 0.0f;

    if (syncType != 0)
    {
        // Truncates to an index from 0 to 9: 0.7 gives 6, and only a full 1.0 gives 9.
        lengthIndex = (std::uint64_t) (v * 9.0f);
        setSyncText();
        return;
    }

    text = name + ": " + juce::String (TempoSyncUtility::HzRange.convertFrom0to1 (v), 2) + "hz";
    repaint();
}

void SliderLabel::setSyncText()
{
    auto index = lengthIndex;

    // Clearing the lowest bit forces an even index, setting it an odd one: 7 turns into 6 for type
    // 1, 6 into 7 for type 2. lengthIndex itself keeps its value.
    if (syncType == 1)
        index &= ~std::uint64_t { 1 };
    else if (syncType == 2)
        index |= 1;

    text = name + ": " + TempoSyncUtility::LengthToString (index);
    repaint();
}

void SliderLabel::paint (juce::Graphics& g)
{
    g.setColour (Colours::get (this, Colours::Normal));
    g.drawText (text, getLocalBounds(), juce::Justification::centred, true);
}

} // namespace nrl
