namespace kra
{
DragArea::DragArea (juce::Component* componentToWatch)
    : component (componentToWatch)
{
    component->addMouseListener (this, true);
}

DragArea::~DragArea()
{
    component->removeMouseListener (this);
}

void DragArea::mouseDown (const juce::MouseEvent& e)
{
    if (! component->isEnabled())
        return;

    lastPosition = e.position;

    // The new handler exists before the old one goes, so a gesture shared
    // by both stays open across the replacement.
    auto newHandler = createDragHandler (e);
    std::swap (handler, newHandler);
}

void DragArea::mouseDrag (const juce::MouseEvent& e)
{
    if (! component->isEnabled() || handler == nullptr)
        return;

    handler->dragEvent (e, e.position - lastPosition);
    lastPosition = e.position;
}

void DragArea::mouseUp (const juce::MouseEvent&)
{
    if (! component->isEnabled())
        return;

    releaseHandler();
}

std::unique_ptr<IDragHandler> DragArea::createDragHandler (const juce::MouseEvent&)
{
    return {};
}

void DragArea::releaseHandler()
{
    handler.reset();
    lastPosition = {};
}

} // namespace kra
