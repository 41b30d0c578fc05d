#pragma once

namespace orv
{
/** A position on one node of a value tree. */
class Cursor
{
public:
    const juce::ValueTree& getNode() const noexcept { return node; }
    void moveTo (juce::ValueTree newNode) { node = std::move (newNode); }

    /** Moves to the sibling at offset when the node has a parent and that
        sibling exists; otherwise stays and returns false. */
    bool sibling (int offset);

private:
    juce::ValueTree node;
};

} // namespace orv
