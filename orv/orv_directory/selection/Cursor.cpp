/*
 * Steps between sibling nodes, keeping the old position when the step fails.
 */
namespace orv
{
bool Cursor::sibling (int offset)
{
    if (! node.isValid() || ! node.getParent().isValid())
        return false;

    auto next = node.getSibling (offset);

    if (! next.isValid())
        return false;

    node = std::move (next);
    return true;
}

} // namespace orv
