/*
 * A tree callback stores the property's new value and requests a repaint; paint later hands that
 * stored copy to the subclass's internalPaint.
 */
namespace kra
{
ValueVisualizerBase::ValueVisualizerBase (juce::ValueTree tree, const juce::Identifier& property)
    : callbacks (std::move (tree))
{
    callbacks.addCallback (
        property,
        [this] (juce::var newValue)
        {
            value = std::move (newValue);
            repaint();
        },
        true);
}

ValueVisualizerBase::~ValueVisualizerBase() = default;

void ValueVisualizerBase::paint (juce::Graphics& g)
{
    internalPaint (g, value);
}

} // namespace kra
