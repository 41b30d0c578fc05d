/*
 * Binds four transform rows and a shape drop-down to the parameters of one vector space; the owner
 * then calls addTo to make them its children and setBounds to stack them.
 */
#include "VectorSpaceEditor.h"

#include "ControlRow.h"

#include "dsp/spaces/VectorSpaceParameterIds.h"
#include "gui/LayoutConversion.h"

namespace nrl
{
// The rows are constructed directly in the array, since a TransformEditor can be neither copied
// nor moved. Transforms count from 1.
VectorSpaceEditor::VectorSpaceEditor (IComponentData& data, int space)
    : transformEditors { { TransformEditor { data, TransformParameterIds (space, 1) },
                           TransformEditor { data, TransformParameterIds (space, 2) },
                           TransformEditor { data, TransformParameterIds (space, 3) },
                           TransformEditor { data, TransformParameterIds (space, 4) } } },
      shapeDropDown (data, VectorSpaceParameterIds (space).shape.toIdentifier()),
      tooltips (data)
{
    tooltips.set (shapeDropDown, "Vector Space " + juce::String (space) + " Initial Shape");
}

VectorSpaceEditor::~VectorSpaceEditor() = default;

void VectorSpaceEditor::addTo (juce::Component* parent)
{
    for (auto& transform : transformEditors)
        transform.addTo (parent);

    parent->addAndMakeVisible (shapeDropDown);
}

void VectorSpaceEditor::setBounds (kra::Layout layout)
{
    // Negative sizes become zero here. A column 100 pixels high gives rows of 35, 35, 30, 0 and 0.
    auto column = juce::Rectangle<int> (layout.x, layout.y, std::max (0, layout.width), std::max (0, layout.height));
    for (auto& transform : transformEditors)
        transform.setBounds (toLayout (column.removeFromTop (35)));

    shapeDropDown.setBounds (column.removeFromTop (35));
}

} // namespace nrl
