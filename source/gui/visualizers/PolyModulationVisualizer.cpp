/*
 * Sums a parameter's value, its amounts and the voices' transformed coordinates into a picture of
 * one range and a point per voice. Parameter callbacks keep base, depths and voiceCount current.
 * With economical drawing, advanceFrame hands a new picture to pictures on each frame that may
 * show; paint works one out again and draws what pictures chooses.
 */
#include "PolyModulationVisualizer.h"

#include "gui/DrawingEconomy.h"
#include "parameters/VoiceParameters.h"

namespace nrl
{
PolyModulationVisualizer::PolyModulationVisualizer (IComponentData& data, const ParameterId& id)
    : clock (data.getFrameClock()),
      access (&data.getVectorSpaceAccess()),
      callbacks (data.getParameterModel()),
      hasParameter (data.getParameter (id.toIdentifier()) != nullptr)
{
    ModulationVisualizerPainter::follow (callbacks, id.toIdentifier(), base, *this);

    for (const auto& entry : PolyModulators::IdNames)
        ModulationVisualizerPainter::follow (callbacks, id.withModAssignment (entry.name).toIdentifier(), depths[PolyModulators::indexOf (entry.id)], *this);

    callbacks.addCallback (
        VoiceParameters::VoiceCount,
        [this] (juce::var value) { voiceCount = VoiceParameters::voiceCountFromNormalised ((double) value); },
        true);

    setInterceptsMouseClicks (false, false);
    clock.add (*this);
}

PolyModulationVisualizer::~PolyModulationVisualizer()
{
    // The clock is held by reference and not owned, so the view leaves it before its own members
    // are destroyed.
    clock.remove (*this);
}

void PolyModulationVisualizer::advanceFrame()
{
    if (! drawsEconomically())
    {
        repaint();
        return;
    }

    // A knob in a collapsed section shows nothing of what it would work
    // out; its next paint takes the picture as it is then.
    if (! FrameClock::mayShow (*this))
    {
        pictures.forget();
        return;
    }

    pictures.advance (picture(), *this);
}

ModulationVisualizerPainter::Picture PolyModulationVisualizer::picture() const
{
    ModulationVisualizerPainter::Picture p;

    // Without a parameter its missing amounts would read as full depth.
    if (! hasParameter)
        return p;

    p.points.fill (base);
    p.lo = base;
    p.hi = base;

    for (const auto& entry : PolyModulators::IdNames)
    {
        const auto depth = depths[PolyModulators::indexOf (entry.id)];
        // The sign of a depth does not matter to the range: base 0.5 with depths 0.2 and -0.1
        // gives 0.2 to 0.8.
        p.lo -= std::abs (depth);
        p.hi += std::abs (depth);

        const auto transformed = access->readTransformed (entry.id);

        // Here the sign counts: depth -0.1 at coordinate 0.5 moves that voice's point by -0.05.
        for (std::size_t v = 0; v < p.points.size(); ++v)
            p.points[v] += depth * transformed[v];
    }

    // Points past the count stay computed.
    p.count = (std::size_t) juce::jlimit (0, (int) p.points.size(), voiceCount);
    return p;
}

void PolyModulationVisualizer::paint (juce::Graphics& g)
{
    pictures.choose (picture(), *this).paint (g, *this, railOutline);
}

} // namespace nrl
