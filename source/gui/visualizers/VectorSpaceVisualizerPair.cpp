#include "VectorSpaceVisualizerPair.h"

#include "gui/popups/ModulationsOverlay.h"

namespace nrl
{
VectorSpaceVisualizerPair::VectorSpaceVisualizerPair (IComponentData& data, int space)
    : initialView (data, space, true),
      transformedView (data, space, false),
      state (data.getModulationsModel()),
      xMouseListener (data, VectorSpaceVisualizer::getXId (space)),
      yMouseListener (data, VectorSpaceVisualizer::getYId (space))
{
    const auto x = PolyModulators::indexOf (VectorSpaceVisualizer::getXId (space));
    const auto y = PolyModulators::indexOf (VectorSpaceVisualizer::getYId (space));

    state.onChange = [this, x, y]
    {
        xBar.emphasized = state.poly[x];
        xBar.repaint();
        yBar.emphasized = state.poly[y];
        yBar.repaint();
    };

    transformedView.addMouseListener (&xMouseListener, false);
    transformedView.addMouseListener (&yMouseListener, false);

    ModulationsOverlay::setModulator (xBar, VectorSpaceVisualizer::getXId (space));
    ModulationsOverlay::setModulator (yBar, VectorSpaceVisualizer::getYId (space));
}

VectorSpaceVisualizerPair::~VectorSpaceVisualizerPair()
{
    // The listeners go before the view they are registered on.
    transformedView.removeMouseListener (&xMouseListener);
    transformedView.removeMouseListener (&yMouseListener);
}

void VectorSpaceVisualizerPair::addTo (juce::Component* parent)
{
    for (auto* part : std::initializer_list<juce::Component*> { &xBar, &yBar, &initialView, &transformedView })
        parent->addAndMakeVisible (*part);
}

void VectorSpaceVisualizerPair::chooseStillPictures (bool keeps, std::vector<juce::int64>& state)
{
    // A lit bar lies between what is beneath and the views, so a view's
    // still picture goes beneath only while both bars are dark (they draw
    // nothing then), and the transformed view's only over the initial one's.
    initialBeneath = keeps && initialView.isVisible() && ! xBar.emphasized && ! yBar.emphasized && initialView.isSteady();
    transformedBeneath = initialBeneath && transformedView.isVisible() && transformedView.isSteady();
    initialView.setStillBeneath (initialBeneath);
    transformedView.setStillBeneath (transformedBeneath);

    state.push_back ((initialBeneath ? 1 : 0) + (transformedBeneath ? 2 : 0));

    if (initialBeneath)
        initialView.appendStillState (state);

    if (transformedBeneath)
        transformedView.appendStillState (state);
}

void VectorSpaceVisualizerPair::paintStillPictures (juce::Graphics& g)
{
    for (auto* view : { initialBeneath ? &initialView : nullptr, transformedBeneath ? &transformedView : nullptr })
    {
        if (view == nullptr)
            continue;

        // As the parent paints a child: clipped to its bounds, then moved.
        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (view->getBounds());
        g.setOrigin (view->getPosition());
        view->paintStill (g);
    }
}

void VectorSpaceVisualizerPair::setBounds (kra::Layout layout)
{
    const auto w = std::max (0, layout.width);
    const auto h = std::max (0, layout.height);
    const auto side = std::min (w, h);
    const auto sx = layout.x + (w - side) / 2;
    const auto sy = layout.y + (h - side) / 2;

    initialView.setBounds (sx, sy, side, side);
    transformedView.setBounds (sx, sy, side, side);

    // The bars stay clear of the 40-pixel corners and are centred in the
    // margins of a square smaller than 80 pixels.
    const auto margin = std::min (side, 40);
    const auto length = std::max (0, side - 80);
    const auto offset = (margin - 10) / 2;
    yBar.setBounds (sx + offset, sy + 40, 10, length);
    xBar.setBounds (sx + 40, sy + side - margin + offset, length, 10);
}

} // namespace nrl
