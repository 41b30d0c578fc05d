/*
 * Narrows the property's value to a float by way of double and passes it to the subclass's
 * paintValue.
 */
namespace kra
{
SliderVisualizerBase::SliderVisualizerBase (juce::ValueTree tree, const juce::Identifier& property)
    : ValueVisualizerBase (std::move (tree), property)
{
}

SliderVisualizerBase::~SliderVisualizerBase() = default;

void SliderVisualizerBase::internalPaint (juce::Graphics& g, juce::var value)
{
    paintValue (g, (float) (double) value);
}

} // namespace kra
