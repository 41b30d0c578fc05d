#pragma once

#include "TransformEditor.h"

#include <array>

namespace nrl
{
/** One vector space's column in the transform section: its four transform
    rows, then the drop-down for its initial shape. Not a component: the
    owner adds and places the parts. Message thread only. */
class VectorSpaceEditor
{
public:
    /** space: 1 to 3. */
    VectorSpaceEditor (IComponentData& data, int space);
    ~VectorSpaceEditor();

    /** Transform rows 1 to 4, then the shape drop-down. */
    void addTo (juce::Component* parent);
    /** Five 35-pixel rows from the top of the cell, each capped at what is
        left, so a collapsed cell gives every row zero height. */
    void setBounds (kra::Layout layout);

private:
    std::array<TransformEditor, 4> transformEditors;
    DropDownButton shapeDropDown;
    Tooltips tooltips;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VectorSpaceEditor)
};

} // namespace nrl
