#include "MonoModulationVisualizer.h"

#include "ModulationVisualizerPainter.h"

namespace nrl
{
MonoModulationVisualizer::MonoModulationVisualizer (IComponentData& data, const ParameterId& id)
    : listener (data, id),
      callbacks (data.getParameterModel()),
      hasParameter (data.getParameter (id.toIdentifier()) != nullptr)
{
    listener.onChange = [this] { repaint(); };

    ModulationVisualizerPainter::follow (callbacks, id.toIdentifier(), base, *this);

    setInterceptsMouseClicks (false, false);
}

MonoModulationVisualizer::~MonoModulationVisualizer() = default;

void MonoModulationVisualizer::paint (juce::Graphics& g)
{
    // Without a parameter its missing amounts would read as full depth.
    if (! hasParameter)
        return;

    auto lo = base;
    auto hi = base;
    auto point = base;

    for (std::size_t k = 0; k < NumMonoModulators; ++k)
    {
        lo -= std::abs (listener.depths[k]);
        hi += std::abs (listener.depths[k]);
        point += listener.contributions[k];
    }

    if (lo == hi)
        return;

    ModulationVisualizerPainter painter (g, getLocalBounds(), this);
    painter.paintRail ({ lo, hi });
    painter.paintPoint (point);
}

} // namespace nrl
