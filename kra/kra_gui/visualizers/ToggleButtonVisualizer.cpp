/*
 * Converts the stored property value to a bool at paint time and draws a filled, labelled button
 * from it, unless a subclass overrides paintToggle.
 */
namespace kra
{
ToggleButtonVisualizer::ToggleButtonVisualizer (juce::ValueTree tree, const juce::Identifier& property)
    : ValueVisualizerBase (std::move (tree), property)
{
}

ToggleButtonVisualizer::~ToggleButtonVisualizer() = default;

void ToggleButtonVisualizer::internalPaint (juce::Graphics& g, juce::var value)
{
    paintToggle (g, (bool) value);
}

void ToggleButtonVisualizer::paintToggle (juce::Graphics& g, bool isOn)
{
    const auto area = getLocalBounds().toFloat();

    g.setColour (juce::Colour (isOn ? 0xffaf4b51 : 0xff642a2e));
    g.fillRoundedRectangle (area, 5.0f);

    // Without this second colour the text would take the fill's colour and vanish into it.
    g.setColour (juce::Colours::black);
    g.drawText (isOn ? "On" : "Off", area, juce::Justification::centred, true);
}

} // namespace kra
