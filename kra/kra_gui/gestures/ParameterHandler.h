#pragma once

namespace kra
{
/** Gestures on one host parameter. Only the outermost begin and end of
    nested gestures reach the host. Without a parameter every read gives 0
    (the range 0 to 1) and every write is ignored. */
class ParameterHandler : public IParameterGesture
{
public:
    explicit ParameterHandler (juce::RangedAudioParameter* parameter);
    ~ParameterHandler() override;

    void gestureBegin() override;
    juce::NormalisableRange<float> gestureGetRange() const override;
    /** Writes the value as given (no clamping) and notifies the listeners. */
    void gestureSetValue (float normalisedValue) override;
    /** Converts through the range, which clamps to 0..1, then writes. */
    void gestureSetRangedValue (float rangedValue) override;
    /** A value that is no finite number reads as the default. */
    float gestureGetValue() const override;
    float gestureGetRangedValue() const override;
    void gestureSetDefault() override;
    void gestureEnd() override;

private:
    void write (float normalisedValue);

    int depth = 0;
    juce::RangedAudioParameter* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterHandler)
};

} // namespace kra
