#pragma once

namespace kra
{
/** Mirrors the normalised values of a set of parameters into properties of
    a value tree, one property per parameter named by its identifier, on a
    message-thread timer. A parameter is written only when its value differs
    from the one last written, so visualizers repaint only on change.

    The derived model adds the entries and starts the timer.
*/
class ParameterValuesModel : public juce::Timer
{
public:
    explicit ParameterValuesModel (juce::ValueTree tree);
    ~ParameterValuesModel() override;

    void timerCallback() override;

    juce::ValueTree getValueTree() const { return tree; }

protected:
    /** lastValue is what counts as already written: a value outside 0..1 or
        NaN makes the next tick write the parameter. */
    void addEntry (juce::RangedAudioParameter* parameter, float lastValue);

private:
    struct Entry
    {
        juce::RangedAudioParameter* parameter = nullptr;
        float last = 0.0f;
    };

    std::vector<Entry> entries;
    juce::ValueTree tree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterValuesModel)
};

} // namespace kra
