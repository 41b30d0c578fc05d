#pragma once

namespace kra
{
/** One drag in progress: lives from the press to the release. */
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;

    /** delta: pointer movement since the previous press or drag event, in
        the event component's pixels. */
    virtual void dragEvent (const juce::MouseEvent& e, juce::Point<float> delta) = 0;
};

} // namespace kra
