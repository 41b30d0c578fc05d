#pragma once

namespace kra
{
/** Steps a parameter through its range in whole units: a choice index, a
    voice count. Made on the stack around a gesture; it opens none itself. */
class ChoiceParameterGesture
{
public:
    explicit ChoiceParameterGesture (IParameterGesture& gesture);

    /** Adds steps to the ranged value, snaps it to the range's legal values
        and limits, then writes its whole part. The flag has no effect. */
    void affectChoice (int steps, bool);

private:
    IParameterGesture& gesture;

    JUCE_DECLARE_NON_COPYABLE (ChoiceParameterGesture)
};

} // namespace kra
