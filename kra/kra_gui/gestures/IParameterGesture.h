#pragma once

namespace kra
{
/** A parameter as the editor's mouse objects see it: nestable change
    gestures around writes in normalised units (0 to 1) or in the range's
    own units (a choice index, a voice count). Setters open no gesture of
    their own; callers bracket them with gestureBegin and gestureEnd.
    Message thread only. */
class IParameterGesture
{
public:
    virtual ~IParameterGesture() = default;

    virtual void gestureBegin() = 0;
    virtual juce::NormalisableRange<float> gestureGetRange() const = 0;
    virtual void gestureSetValue (float normalisedValue) = 0;
    virtual void gestureSetRangedValue (float rangedValue) = 0;
    virtual float gestureGetValue() const = 0;
    virtual float gestureGetRangedValue() const = 0;
    virtual void gestureSetDefault() = 0;
    virtual void gestureEnd() = 0;
};

} // namespace kra
