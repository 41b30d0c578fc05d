#include "MonoModulationVisualizer.h"

#include "gui/DrawingEconomy.h"

namespace nrl
{
MonoModulationVisualizer::MonoModulationVisualizer (IComponentData& data, const ParameterId& id)
    : clock (data.getFrameClock()),
      listener (data, id),
      callbacks (data.getParameterModel()),
      hasParameter (data.getParameter (id.toIdentifier()) != nullptr)
{
    // Drawing economically, the next frame looks.
    listener.onChange = [this]
    {
        if (! drawsEconomically())
            repaint();
    };

    ModulationVisualizerPainter::follow (callbacks, id.toIdentifier(), base, *this);

    setInterceptsMouseClicks (false, false);
    clock.add (*this);
}

MonoModulationVisualizer::~MonoModulationVisualizer()
{
    clock.remove (*this);
}

void MonoModulationVisualizer::advanceFrame()
{
    if (! drawsEconomically())
        return;

    // A knob in a collapsed section shows nothing of what it would work
    // out; its next paint takes the picture as it is then.
    if (! FrameClock::mayShow (*this))
    {
        pictures.forget();
        return;
    }

    pictures.advance (picture(), *this);
}

ModulationVisualizerPainter::Picture MonoModulationVisualizer::picture() const
{
    ModulationVisualizerPainter::Picture p;

    // Without a parameter its missing amounts would read as full depth.
    if (! hasParameter)
        return p;

    p.lo = base;
    p.hi = base;
    p.points[0] = base;
    p.count = 1;

    for (std::size_t k = 0; k < NumMonoModulators; ++k)
    {
        p.lo -= std::abs (listener.depths[k]);
        p.hi += std::abs (listener.depths[k]);
        p.points[0] += listener.contributions[k];
    }

    return p;
}

void MonoModulationVisualizer::paint (juce::Graphics& g)
{
    pictures.choose (picture(), *this).paint (g, *this, railOutline);
}

} // namespace nrl
