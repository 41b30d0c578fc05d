/*
 * Finds the tagged controls of the whole window, works out which modulators have a non-neutral
 * amount on which parameter, and draws a curve for each such pair. Entering a component hierarchy
 * sets this off: collect() maps names to controls, connect() fills the connections and sets the
 * emphasis, and paint() joins the two by name. A pair whose controls are not both found keeps its
 * connection but gets no curve.
 */
#include "ModulationsOverlay.h"

#include "gui/theme/Colours.h"
#include "models/parameters/ParameterModel.h"
#include "parameters/ParameterId.h"

#include <set>

namespace nrl
{
const juce::String ModulationsOverlay::ParameterProperty { "ModulationsOverlayParameter" };
const juce::String ModulationsOverlay::ModulatorProperty { "ModulationsOverlayModulator" };

void ModulationsOverlay::setParameter (juce::Component& component, const juce::Identifier& id)
{
    component.getProperties().set (ParameterProperty, id.toString());
}

// An untagged component yields an empty string, which collect() takes as having no part in the
// overlay.
juce::String ModulationsOverlay::getParameter (const juce::Component& component)
{
    return component.getProperties()[ParameterProperty].toString();
}

void ModulationsOverlay::setModulator (juce::Component& component, MonoModulatorId id)
{
    // The name has to equal the modAssignment part of the amount ids, because paint() looks the
    // control up by it.
    component.getProperties().set (ModulatorProperty, MonoModulators::IdNames[MonoModulators::indexOf (id)].name);
}

void ModulationsOverlay::setModulator (juce::Component& component, PolyModulatorId id)
{
    component.getProperties().set (ModulatorProperty, PolyModulators::IdNames[PolyModulators::indexOf (id)].name);
}

juce::String ModulationsOverlay::getModulator (juce::Component& component)
{
    return component.getProperties()[ModulatorProperty].toString();
}

ModulationsOverlay::ModulationsOverlay (IComponentData& dataToUse, kra::IPopupHandle& popupToUse)
    : data (dataToUse),
      popup (&popupToUse),
      emphasis (dataToUse.getModulationsModel())
{
    // The overlay takes no clicks itself, so presses reach the controls below; the global listener
    // is how it still hears of them. The destructor has to remove it again.
    juce::Desktop::getInstance().addGlobalMouseListener (this);
    setInterceptsMouseClicks (false, false);
    // The curves are kept as an image, so a repaint of the controls below does not stroke them all
    // again.
    setBufferedToImage (true);
    emphasizeAll ([] (const juce::String&) { return false; });
}

ModulationsOverlay::~ModulationsOverlay()
{
    juce::Desktop::getInstance().removeGlobalMouseListener (this);
    emphasizeAll ([] (const juce::String&) { return false; });
}

// Writes true or false for each modulator in both tables, so one call replaces the whole emphasis
// and needs no clearing first.
void ModulationsOverlay::emphasizeAll (const std::function<bool (const juce::String&)>& isUsed)
{
    for (const auto& entry : MonoModulators::IdNames)
        emphasis.setEmphasized (entry.id, isUsed (entry.name));

    for (const auto& entry : PolyModulators::IdNames)
        emphasis.setEmphasized (entry.id, isUsed (entry.name));
}

void ModulationsOverlay::mouseDown (const juce::MouseEvent&)
{
    if (auto* handle = popup.get())
        handle->destroy();
}

void ModulationsOverlay::parentHierarchyChanged()
{
    parameterComponents.clear();
    collect (*getTopLevelComponent());
    // connect() appends to the lists, so without this a further change of hierarchy would double
    // the entries.
    connections.clear();
    connect();
    repaint();
}

void ModulationsOverlay::resized()
{
}

// A component with both tags counts as a parameter only. If two share a name, the one visited
// later replaces the earlier.
void ModulationsOverlay::collect (juce::Component& component)
{
    if (const auto parameter = getParameter (component); parameter.isNotEmpty())
        parameterComponents[parameter] = &component;
    else if (const auto modulator = getModulator (component); modulator.isNotEmpty())
        modulatorComponents[modulator] = &component;

    for (auto* child : component.getChildren())
        collect (*child);
}

void ModulationsOverlay::connect()
{
    std::set<juce::String> used;

    for (const auto& id : data.getParameterIds())
    {
        const auto parsed = ParameterId::fromString (id.toString());

        // Amounts are parameters too; they are skipped here and read through the parameter they
        // modulate.
        if (! parsed.isValid() || parsed.isAssignment())
            continue;

        for (const auto& amountId : ParameterModel (data, id).getModulatorAssignmentParameters())
        {
            // 0.5 is the neutral amount; an amount without parameter counts as none.
            if (auto* amount = data.getParameter (amountId); amount != nullptr && amount->getValue() != 0.5f)
            {
                const auto modulator = ParameterId::fromString (amountId.toString()).modAssignment;
                connections[id.toString()].push_back (modulator);
                used.insert (modulator);
            }
        }
    }

    emphasizeAll ([&used] (const juce::String& name) { return used.count (name) > 0; });
}

void ModulationsOverlay::paint (juce::Graphics& g)
{
    const auto colour = Colours::get (this, Colours::Normal);
    const auto centreOf = [this] (juce::Component& c)
    { return getLocalPoint (&c, juce::Point<float> ((float) c.getWidth() / 2.0f, (float) c.getHeight() / 2.0f)); };

    // Keyed by name, so a control with several curves gets one dot, and drawn after the loop, so
    // no curve runs over a dot.
    std::map<juce::String, juce::Point<float>> parameterPoints;
    std::map<juce::String, juce::Point<float>> modulatorPoints;

    for (const auto& [parameter, modulators] : connections)
    {
        const auto knob = parameterComponents.find (parameter);

        for (const auto& modulator : modulators)
        {
            const auto source = modulatorComponents.find (modulator);

            if (knob == parameterComponents.end() || source == modulatorComponents.end()
                || knob->second == nullptr || source->second == nullptr)
                continue;

            const auto a = centreOf (*knob->second);
            const auto b = centreOf (*source->second);

            // The curve sags 100 pixels below its lower end.
            curve.clear();
            curve.startNewSubPath (a);
            // The 100 pixels apply to the control point, and a quadratic curve goes half as far:
            // between two ends at y 200 it is lowest at 250.
            curve.quadraticTo ((a.x + b.x) / 2.0f, std::max (a.y, b.y) + 100.0f, b.x, b.y);

            const auto stroke = [&] (juce::Colour c, float width)
            {
                g.setColour (c);
                // What strokePath does, into the kept outline.
                juce::PathStrokeType (width, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
                    .createStrokedPath (outline, curve, {}, g.getInternalContext().getPhysicalPixelScaleFactor());
                g.fillPath (outline);
            };
            stroke (colour, 2.0f);
            // Black at about a tenth of full opacity, laid before the 4-pixel line, which leaves 1
            // pixel of it showing on each side.
            stroke (juce::Colour (0x1a000000), 6.0f);
            stroke (colour, 4.0f);

            parameterPoints[parameter] = a;
            modulatorPoints[modulator] = b;
        }
    }

    for (const auto& [parameter, p] : parameterPoints)
        drawPoint (g, p, {});

    for (const auto& [modulator, p] : modulatorPoints)
        drawPoint (g, p, modulator.retainCharacters ("LMV0123456789XY"));
}

void ModulationsOverlay::drawPoint (juce::Graphics& g, juce::Point<float> p, const juce::String& label)
{
    const auto d = label.isNotEmpty() ? 25.0f : 10.0f;
    const auto r = juce::Rectangle<float> (d, d).withCentre (p);

    // The gradient ends at d / 2 times the root of 2 from the centre, about 17.7 pixels for a
    // labelled dot. The ellipse below has a radius of 32.5 there, so the shade fades out before
    // its edge.
    g.setGradientFill (juce::ColourGradient (juce::Colours::black, p, juce::Colours::transparentBlack,
                                             { p.x + d / 2.0f, p.y - d / 2.0f }, true));
    g.fillEllipse (juce::Rectangle<float> (d + 40.0f, d + 40.0f).withCentre (p));

    g.setColour (Colours::get (this, Colours::Normal));
    g.fillEllipse (r);

    if (label.isNotEmpty())
    {
        g.setColour (Colours::get (this, Colours::Background));
        g.drawText (label, r, juce::Justification::centred, true);
    }
}

} // namespace nrl
