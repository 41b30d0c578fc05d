#include "PolyModulationVisualizer.h"

#include "ModulationVisualizerPainter.h"
#include "parameters/VoiceParameters.h"

namespace nrl
{
PolyModulationVisualizer::PolyModulationVisualizer (IComponentData& data, const ParameterId& id)
    : access (&data.getVectorSpaceAccess()),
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
    startTimer (16);
}

PolyModulationVisualizer::~PolyModulationVisualizer()
{
    stopTimer();
}

void PolyModulationVisualizer::timerCallback()
{
    repaint();
}

void PolyModulationVisualizer::paint (juce::Graphics& g)
{
    // Without a parameter its missing amounts would read as full depth.
    if (! hasParameter)
        return;

    PolyValues values;
    values.fill (base);

    auto lo = base;
    auto hi = base;

    for (const auto& entry : PolyModulators::IdNames)
    {
        const auto depth = depths[PolyModulators::indexOf (entry.id)];
        lo -= std::abs (depth);
        hi += std::abs (depth);

        const auto transformed = access->readTransformed (entry.id);

        for (std::size_t v = 0; v < values.size(); ++v)
            values[v] += depth * transformed[v];
    }

    if (lo == hi)
        return;

    ModulationVisualizerPainter painter (g, getLocalBounds(), this);
    painter.paintRail ({ lo, hi });

    for (std::size_t v = 0; v < (std::size_t) voiceCount; ++v)
        painter.paintPoint (values[v]);
}

} // namespace nrl
