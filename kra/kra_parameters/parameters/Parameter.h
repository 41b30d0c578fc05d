#pragma once

namespace kra
{
class Parameter;

using ValueToTextFunction = std::function<juce::String (const Parameter&, float normalisedValue)>;
using TextToValueFunction = std::function<float (const Parameter&, const juce::String&)>;
using OnChangeFunction = std::function<void (float realValue)>;

/** A host parameter that carries its own on-change function. Without a name
    it takes its identifier's text as its name.

    The processor's per-block dispatch calls the on-change function with the
    real (denormalised) value whenever the normalised value differs from the
    one last dispatched. The normalised value is written by host and widget
    threads and read on the audio thread, so it is held as a relaxed atomic;
    the last dispatched value belongs to the audio thread alone.
*/
class Parameter : public juce::RangedAudioParameter
{
public:
    Parameter (const juce::Identifier& identifier,
               const juce::String& name,
               const juce::String& shortName,
               const juce::String& label,
               const juce::NormalisableRange<float>& range,
               float defaultValue,
               ValueToTextFunction valueToText,
               TextToValueFunction textToValue,
               OnChangeFunction onChange,
               int versionHint);

    ~Parameter() override;

    float getValue() const override;
    /** Stores the value as given, without clamping or notification; a value
        that is not finite is ignored. */
    void setValue (float newValue) override;
    float getDefaultValue() const override;

    juce::String getText (float normalisedValue, int maximumStringLength) const override;
    float getValueForText (const juce::String& text) const override;

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return range; }

    const juce::Identifier& getIdentifier() const noexcept { return identifier; }
    const juce::String& getShortName() const noexcept { return shortName; }

    /** Audio thread: calls the on-change function when the value moved since the
        last call. Returns true when it dispatched. */
    bool dispatchIfChanged();

    /** Where setValue() marks this parameter as set: bit `bit` of `word`,
        so that a dispatch can visit only the parameters set since the last
        one. The first registry to call this keeps the parameter; calls
        from another owner are ignored. Called during construction only. */
    void setChangeFlag (const void* owner, std::atomic<std::uint64_t>* word, std::uint64_t bit) noexcept;

private:
    juce::Identifier identifier;
    juce::String shortName;
    juce::NormalisableRange<float> range;
    float defaultValue = 0.0f;
    std::atomic<float> value { 0.0f };
    float lastDispatchedValue = -1.0f;
    const void* changeFlagOwner = nullptr;
    std::atomic<std::uint64_t>* changeWord = nullptr;
    std::uint64_t changeBit = 0;
    ValueToTextFunction valueToTextFunction;
    TextToValueFunction textToValueFunction;
    OnChangeFunction onChangeFunction;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Parameter)
};

} // namespace kra
