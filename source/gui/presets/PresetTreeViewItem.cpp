/*
 * Draws one row and turns clicks into writes on its ValueTree node, without touching its own
 * state. A click sets a selection request or flips the folder's open state there; the onItem
 * callbacks report the outcome and repaint. Hover is not stored: entering and leaving repaint, and
 * paint asks where the mouse is.
 */
#include "PresetTreeViewItem.h"

#include "gui/theme/Colours.h"

using orv::DirectoryModel;

PresetTreeViewItem::PresetTreeViewItem (juce::ValueTree nodeToShow)
    : orv::TreeViewItemListener (nodeToShow),
      node (std::move (nodeToShow))
{
    // Listeners belong to the ValueTree object, not the data it shares, so the member is used here
    // and in the destructor.
    node.addListener (this);
    initTreeViewItemListener();
}

PresetTreeViewItem::~PresetTreeViewItem()
{
    node.removeListener (this);
}

void PresetTreeViewItem::mouseEnter (const juce::MouseEvent&)
{
    repaint();
}

void PresetTreeViewItem::mouseExit (const juce::MouseEvent&)
{
    repaint();
}

void PresetTreeViewItem::mouseUp (const juce::MouseEvent& event)
{
    if (! event.mods.isLeftButtonDown())
        return;

    const auto square = std::min (getWidth(), getHeight());

    // The square paint puts the triangle in: in a row 300 by 30, x from 0 to 29 toggles a folder
    // and 30 selects it.
    if (DirectoryModel::IsFolder (node) && event.x >= 0 && event.x < square && event.y >= 0 && event.y < getHeight())
        DirectoryModel::ToggleIsDirOpen (node);
    else
        node.setProperty (orv::SelectionModel::RequestSelectionKey, true, nullptr);
}

// Comes on top of mouseUp for both releases: on a folder's name two requests and one toggle, on
// its square three toggles, which still leave it flipped.
void PresetTreeViewItem::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (event.mods.isLeftButtonDown())
        DirectoryModel::ToggleIsDirOpen (node);
}

void PresetTreeViewItem::onItemSelectedChanged (bool value)
{
    selected = value;
    repaint();
}

void PresetTreeViewItem::onItemIsDirOpenChanged (bool)
{
    repaint();
}

void PresetTreeViewItem::paint (juce::Graphics& g)
{
    const auto normal = nrl::Colours::get (this, nrl::Colours::Normal);
    const auto width = getWidth();
    const auto height = getHeight();
    const auto s = std::min (width, height);

    if (selected)
        g.fillAll (normal.withAlpha ((juce::uint8) 0xD9));
    else if (isMouseOver (true))
        g.fillAll (nrl::Colours::PopupBackground.interpolatedWith (normal, 0.5f).withAlpha ((juce::uint8) 0xD9));
    else
        g.fillAll (nrl::Colours::PopupBackground);

    g.setColour (selected ? nrl::Colours::get (this, nrl::Colours::Background) : normal);

    if (DirectoryModel::IsFolder (node))
    {
        // Inset by 10 in the left square: pointing down while open, turned a
        // quarter anticlockwise (pointing right) while closed.
        const auto a = (float) std::max (0, s - 20);
        const auto b = (float) std::max (0, height - 20);
        triangle.clear();
        triangle.addTriangle (10.0f, 10.0f, 10.0f + a, 10.0f, 10.0f + a / 2.0f, 10.0f + b);

        // At s and height 30 the corners (10, 10), (20, 10), (15, 20) turn about (15, 15), so the
        // tip lands at (20, 15).
        if (! DirectoryModel::IsDirOpen (node))
            triangle.applyTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi,
                                                                      (float) s / 2.0f,
                                                                      (float) height / 2.0f));
        g.fillPath (triangle);
    }

    // Starts after the square for presets too, so their names line up with folders'.
    g.drawText (node.getProperty (orv::NameUpdateHandler::Key).toString(),
                juce::Rectangle<int> (s, 0, width - s, height),
                juce::Justification::centredLeft,
                true);
}
