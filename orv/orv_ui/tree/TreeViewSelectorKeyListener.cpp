namespace orv
{
void TreeViewSelectorKeyListener::setValueTree (juce::ValueTree tree)
{
    selector.setValueTree (std::move (tree));
}

void TreeViewSelectorKeyListener::setRootItemSelectable (bool selectable)
{
    rootItemSelectable = selectable;

    if (! rootItemSelectable)
        check();
}

void TreeViewSelectorKeyListener::check()
{
    const auto& node = selector.getCursor().getNode();

    if (! rootItemSelectable && node.isValid() && ! node.getParent().isValid())
        selector.keyDown();
}

bool TreeViewSelectorKeyListener::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    const auto code = key.getKeyCode();

    if (code == juce::KeyPress::leftKey)
        left();
    else if (code == juce::KeyPress::rightKey)
        right();
    else if (code == juce::KeyPress::upKey)
        selector.keyUp();
    else if (code == juce::KeyPress::downKey)
        selector.keyDown();
    else
        return false;

    check();
    return true;
}

void TreeViewSelectorKeyListener::left()
{
    auto& cursor = selector.getCursor();
    const auto node = cursor.getNode();

    if (DirectoryModel::IsDirOpen (node))
    {
        DirectoryModel::SetDirOpen (node, false);
    }
    else if (auto parent = node.getParent(); parent.isValid())
    {
        cursor.moveTo (parent);
        selector.selectCurrent();
    }
}

void TreeViewSelectorKeyListener::right()
{
    auto& cursor = selector.getCursor();
    const auto node = cursor.getNode();

    if (DirectoryModel::IsFolder (node) && ! DirectoryModel::IsDirOpen (node))
    {
        DirectoryModel::SetDirOpen (node, true);
        return;
    }

    if (DirectoryModel::IsDirOpen (node))
    {
        if (node.getNumChildren() > 0)
            cursor.moveTo (node.getChild (0));
    }
    else
    {
        cursor.sibling (1);
    }

    // Also when the cursor stayed: the last file of a folder is selected
    // again, which loads it again.
    selector.selectCurrent();
}

} // namespace orv
