/*
 * Common behaviour of the knobs: a menu that edits the parameter, and a plain dial for subclasses
 * to draw. The constructor fills the menu, and a chosen item comes back through onSelection to
 * onMenu, which changes parameters inside a gesture. Painting passes through internalPaint, which
 * stops knobs without a parameter, while subclasses supply the look in paintValue.
 */
#include "Slider.h"

#include "dsp/IEffectProcessor.h"
#include "gui/controls/Clipboard.h"
#include "gui/theme/Colours.h"
#include "parameters/ModulatorsImpl.h"

#include <cmath>

namespace nrl
{
namespace
{
// Begin and end must stay paired around the change. Resetting several amounts makes one complete
// gesture for each of them, not a common one.
void resetInOwnGesture (juce::RangedAudioParameter* parameter)
{
    kra::ParameterHandler handler (parameter);
    handler.gestureBegin();
    handler.gestureSetDefault();
    handler.gestureEnd();
}

// Builds the id of each amount from the parameter's name, its class and a modulator's name. A
// modulator without an amount for this parameter is passed over.
template <typename Modulators>
void resetAmounts (IComponentData& data, const ParameterId& id)
{
    for (const auto& entry : Modulators::IdNames)
        if (auto* amount = data.getParameter (ParameterId (id.name, id.modClass, entry.name).toIdentifier()))
            resetInOwnGesture (amount);
}
} // namespace

// 0.8 pi is 144 degrees to each side of the top, which leaves a gap of 72 degrees at the bottom.
const juce::NormalisableRange<float> Slider::RadianRange { -0.8f * juce::MathConstants<float>::pi,
                                                           0.8f * juce::MathConstants<float>::pi };

Slider::Slider (IComponentData& dataToUse, const juce::Identifier& id)
    : kra::SliderVisualizerBase (dataToUse.getParameterModel(), id),
      parsedId (ParameterId::fromString (id.toString())),
      data (dataToUse),
      parameter (dataToUse.getParameter (id)),
      dragArea (this, parameter)
{
    // Leaves the menu empty, and ClickMenu does not open an empty menu. onMenu relies on this when
    // it uses the parameter without a check.
    if (parameter == nullptr)
        return;

    menu.addItem (Reset, "Reset");
    menu.addItem (Copy, "Copy");
    menu.addItem (Paste, "Paste");

    // Only a parameter that can be a modulation target gets this item: an assignment is itself an
    // amount, and ids containing "Macro" are left out too.
    if (parsedId.isValid() && ! parsedId.isAssignment() && ! id.toString().contains ("Macro"))
        menu.addItem (RemoveModulations, "Remove Modulations");

    // An effect knob's menu opens above it.
    if (parsedId.modClass == IEffectProcessor::EffectModClass)
        menu.setPopupAlignment (kra::PopupAlignment::Above);

    menu.onSelection = [this] (int item) { onMenu (item); };
}

Slider::~Slider() = default;

void Slider::internalPaint (juce::Graphics& g, juce::var value)
{
    if (parameter != nullptr)
        kra::SliderVisualizerBase::internalPaint (g, value);
}

void Slider::onMenu (int item)
{
    switch (item)
    {
        case Reset:
            resetInOwnGesture (parameter);
            break;

        case Copy:
            // The normalised value from 0 to 1, not the displayed text, so that pasting on a knob
            // with another range sets the same position.
            Clipboard::get().copyText (juce::String (parameter->getValue()));
            break;

        case Paste:
        {
            // Read as JUCE reads numbers: white space and a sign first, 0
            // for a text that starts with no number. The parameter does not
            // clamp itself, so "nan", "inf" and overflowing texts change
            // nothing and a finite number is limited to the parameter's range.
            const auto number = Clipboard::get().getText().getDoubleValue();

            if (! std::isfinite (number))
                break;

            kra::ParameterHandler handler (parameter);
            handler.gestureBegin();
            // "0.25" sets a quarter of the range, "440" is limited to 1 and "-12 dB" to 0.
            handler.gestureSetValue ((float) juce::jlimit (0.0, 1.0, number));
            handler.gestureEnd();
            break;
        }

        case RemoveModulations:
            // The amounts exist per modulator set, so the choice has to match the class: poly
            // modulators for effect parameters, mono modulators for the others.
            if (parsedId.modClass == IEffectProcessor::EffectModClass)
                resetAmounts<PolyModulators> (data, parsedId);
            else
                resetAmounts<MonoModulators> (data, parsedId);
            break;

        default:
            break;
    }
}

void Slider::paintKnob (juce::Graphics& g, float value, float pointerFraction)
{
    // The largest centred square, inset by 2 pixels on each side; max keeps a tiny component from
    // giving a negative diameter.
    const auto s = std::min (getWidth(), getHeight());
    const auto x = (float) ((getWidth() - s) / 2 + 2);
    const auto y = (float) ((getHeight() - s) / 2 + 2);
    const auto d = (float) std::max (s - 4, 0);
    const juce::Rectangle<float> r (x, y, d, d);
    const auto centre = r.getCentre();
    const auto c = Colours::getTextColour (this);

    juce::ColourGradient glow (c.withAlpha ((juce::uint8) 0), centre, c.withAlpha ((juce::uint8) 0x1a), { x, centre.y }, true);
    // Keeps the glow clear up to three quarters of the radius. Without this stop it would rise
    // from the centre on; now it climbs to about 10% opacity at the rim.
    glow.addColour (0.75, c.withAlpha ((juce::uint8) 0));
    g.setGradientFill (glow);
    g.fillEllipse (r);

    g.setColour (c);
    g.drawEllipse (r, 1.0f);

    // Added after the glow and the outline, and not undone here: whatever a caller draws after
    // paintKnob in the same paint is turned as well.
    g.addTransform (juce::AffineTransform::rotation (RadianRange.convertFrom0to1 (value), centre.x, centre.y));
    g.drawLine (centre.x, y, centre.x, 2.0f * y + pointerFraction * d, 2.0f);
}

} // namespace nrl
