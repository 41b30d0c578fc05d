/*
 * Keeps a numbered table of popups over a host component and closes them as the pointer is pressed
 * or moved. PopupHost looks up numbers and hands the work to Impl, which owns the table and
 * listens to the host's mouse events. An owner creates a popup, gives it content, a relative
 * component, a size and an alignment, then shows it; the stored settings take effect in layOut.
 * Closing takes a layer out of the table before destroying it, so a content's destructor that
 * calls back finds its own number unknown.
 */
namespace kra
{
class PopupHost::Impl : public juce::MouseListener
{
public:
    struct Layer
    {
        // Destroyed bottom-up: blocker, relative, content; each destroyed
        // component leaves the host's children.
        std::unique_ptr<juce::Component> content;
        // Size comes from resizePopup alone; the content's own size is not consulted, so without
        // that call the popup is laid out as 0 by 0.
        int width = 0;
        int height = 0;
        PopupAlignment alignment = PopupAlignment::Below;
        PopupCloseCondition closeCondition = PopupCloseCondition::OnOutsideClick;
        // Weak, since the component belongs to someone else and may go while the popup is open;
        // layOut then leaves the bounds as they are.
        juce::WeakReference<juce::Component> relative;
        std::unique_ptr<juce::Component> blocker;
    };

    explicit Impl (juce::Component& hostComponent)
        : host (&hostComponent)
    {
        hostComponent.addMouseListener (this, true);
    }

    ~Impl() override
    {
        stopListening();
        closeAll();
    }

    void stopListening()
    {
        if (host != nullptr)
            host->removeMouseListener (this);
    }

    void closeAll()
    {
        // One at a time from the top, each out of the table before it goes:
        // a content's destructor may call back into the host.
        while (! layers.empty())
        {
            auto top = std::prev (layers.end());
            auto layer = std::move (top->second);
            layers.erase (top);
            layer.reset();
        }
    }

    Layer* find (int popupId) const
    {
        const auto found = layers.find (popupId);
        return found != layers.end() ? found->second.get() : nullptr;
    }

    int create()
    {
        // Incrementing first makes the first number 1, which leaves 0 free to mean no popup.
        layers[++counter] = std::make_unique<Layer>();
        return counter;
    }

    void setRelative (Layer& layer, juce::Component& relative, bool withBlocker)
    {
        layer.relative = &relative;

        if (! withBlocker)
            return;

        // Replace before adding, so the old blocker leaves the host first.
        layer.blocker = std::make_unique<juce::Component>();
        // A new child goes in front of its siblings, so a blocker set before the popup is shown
        // ends up behind the content.
        layer.blocker->setVisible (true);

        if (host != nullptr)
            host->addChildComponent (*layer.blocker);
    }

    void show (Layer& layer)
    {
        if (layer.content == nullptr)
            return;

        layer.content->setVisible (true);

        if (host != nullptr)
            host->addChildComponent (*layer.content);

        layOut (layer);
    }

    // Needs a layer with content; both callers check for it.
    void layOut (Layer& layer)
    {
        auto* relative = layer.relative.get();

        if (relative == nullptr || host == nullptr)
            return;

        juce::Point<int> position;

        // Adds up the offsets of each parent below the host: a button at (10, 5) in a panel at
        // (100, 50) gives (110, 55).
        for (auto* c = relative; c != nullptr && c != host.getComponent(); c = c->getParentComponent())
            position += c->getBoundsInParent().getPosition();

        const juce::Rectangle<int> r (position.x, position.y, relative->getWidth(), relative->getHeight());
        const auto w = layer.width;
        const auto h = layer.height;

        // Integer division truncates toward zero.
        const auto centredX = r.getX() + (r.getWidth() - w) / 2;
        // A popup taller than its component gets a negative offset: at y 100 with height 20 and
        // popup height 51, -31 / 2 is -15, so y becomes 85.
        const auto centredY = r.getY() + (r.getHeight() - h) / 2;

        auto x = centredX;
        auto y = centredY;

        switch (layer.alignment)
        {
            case PopupAlignment::Below:         y = r.getBottom(); break;
            case PopupAlignment::Above:         y = r.getY() - h; break;
            case PopupAlignment::TopAligned:    y = r.getY(); break;
            case PopupAlignment::BottomAligned: y = r.getBottom() - h; break;
            case PopupAlignment::RightOf:       x = r.getRight(); break;
            case PopupAlignment::Centred:
            default:                            break;
        }

        const auto hostWidth = host->getWidth();
        const auto hostHeight = host->getHeight();

        // Pushes the popup back inside the host: 120 wide at x 250 in a host of 300 moves to 180.
        // One wider than the host starts at 0 and is cut to the host's width below.
        x = x < 0 ? 0 : std::min (x, std::max (hostWidth - w, 0));
        y = y < 0 ? 0 : std::min (y, std::max (hostHeight - h, 0));

        layer.content->setBounds (x, y, std::min (w, hostWidth), std::min (h, hostHeight));

        // The blocker covers just the relative component, so a press there closes the popup
        // without also reaching, say, the button that opened it.
        if (layer.blocker != nullptr)
            layer.blocker->setBounds (r);
    }

    // Carries the number and not the layer, because a press may close the popup before the
    // callback runs; erase then finds nothing to do.
    void eraseLater (int popupId)
    {
        juce::MessageManager::callAsync (
            [self = juce::WeakReference<Impl> (this), popupId]
            {
                // The host may have gone, and the popup with it, by now.
                if (auto* impl = self.get(); impl != nullptr && impl->host != nullptr)
                    impl->erase ({ popupId });
            });
    }

    void mouseMove (const juce::MouseEvent& e) override
    {
        std::vector<int> marked;

        // Numbers only grow, so walking the map backwards goes from the newest popup to the
        // oldest.
        for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        {
            const auto& layer = *it->second;

            if (auto* relative = layer.relative.get(); relative != nullptr && contains (*relative, e))
                break;

            if (layer.content != nullptr && contains (*layer.content, e))
                break;

            // An OnOutsideClick popup is passed over without ending the walk, so an OnMouseLeave
            // popup below it can still close.
            if (layer.closeCondition == PopupCloseCondition::OnMouseLeave)
                marked.push_back (it->first);
        }

        // Erased after the walk, because removing entries inside it would invalidate the iterator.
        erase (marked);
    }

    void mouseDown (const juce::MouseEvent& e) override
    {
        std::vector<int> marked;

        for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        {
            const auto& layer = *it->second;

            // Unlike a move, a press on the relative component does not protect the popup. With
            // popups 1, 2 and 3, a press on the content of 2 closes 3 alone.
            if (layer.content != nullptr && contains (*layer.content, e))
                break;

            marked.push_back (it->first);
        }

        erase (marked);
    }

    std::map<int, std::unique_ptr<Layer>> layers;
    int counter = 0;
    // The host component may go before this object does.
    juce::Component::SafePointer<juce::Component> host;

private:
    static bool contains (juce::Component& component, const juce::MouseEvent& e)
    {
        // The event may come from any nested child, so its position is converted first. Right and
        // bottom edges are outside: a width of 100 holds x from 0 to just below 100.
        const auto p = e.getEventRelativeTo (&component).position;
        return p.x >= 0.0f && p.y >= 0.0f && p.x < (float) component.getWidth() && p.y < (float) component.getHeight();
    }

    void erase (const std::vector<int>& popupIds)
    {
        // Out of the table first, then destroyed: a content's destructor may
        // call back into the host, and the event that caused this may still
        // be on its way to a destroyed blocker (JUCE checks for that).
        std::vector<std::unique_ptr<Layer>> closed;

        for (auto popupId : popupIds)
        {
            if (const auto found = layers.find (popupId); found != layers.end())
            {
                closed.push_back (std::move (found->second));
                layers.erase (found);
            }
        }

        // Reset one by one to fix the order: the mouse handlers list the popups from the top down.
        for (auto& layer : closed)
            layer.reset();
    }

    JUCE_DECLARE_WEAK_REFERENCEABLE (Impl)
    JUCE_DECLARE_NON_COPYABLE (Impl)
};

PopupHost::PopupHost (juce::Component& host)
    : impl (std::make_unique<Impl> (host))
{
}

PopupHost::~PopupHost()
{
    // While the table is still reachable, for contents that call back.
    impl->stopListening();
    impl->closeAll();
}

void PopupHost::closeAllPopups()
{
    // Destroys at once, unlike destroyPopup, so a content calling this from its own event handler
    // would be deleted while that handler runs.
    impl->closeAll();
}

int PopupHost::createPopup()
{
    return impl->create();
}

bool PopupHost::isValid (int popupId) const
{
    return impl->find (popupId) != nullptr;
}

void PopupHost::setPopupComponent (int popupId, std::unique_ptr<juce::Component>&& content)
{
    // Replacing destroys the former content immediately; the new one joins the host with the next
    // showPopup.
    if (auto* layer = impl->find (popupId))
        layer->content = std::move (content);
}

void PopupHost::setRelativeComponent (int popupId, juce::Component& relative, bool withBlocker)
{
    if (auto* layer = impl->find (popupId))
        impl->setRelative (*layer, relative, withBlocker);
}

void PopupHost::resizePopup (int popupId, int width, int height)
{
    auto* layer = impl->find (popupId);

    if (layer == nullptr)
        return;

    if (width >= 0)
        layer->width = width;

    if (height >= 0)
        layer->height = height;

    // Before the popup is shown the size is just stored, and show does the first layout.
    if (layer->content != nullptr && layer->content->isVisible())
        impl->layOut (*layer);
}

void PopupHost::setAlignment (int popupId, PopupAlignment alignment)
{
    // Takes effect at the next layout, so set it before showPopup or follow it with resizePopup.
    if (auto* layer = impl->find (popupId))
        layer->alignment = alignment;
}

void PopupHost::setCloseCondition (int popupId, PopupCloseCondition condition)
{
    if (auto* layer = impl->find (popupId))
        layer->closeCondition = condition;
}

void PopupHost::showPopup (int popupId)
{
    if (auto* layer = impl->find (popupId))
        impl->show (*layer);
}

void PopupHost::destroyPopup (int popupId)
{
    // The number needs no check here, as erase skips unknown ones and a repeated request does no
    // harm.
    impl->eraseLater (popupId);
}

juce::MouseListener& PopupHost::getMouseListener() noexcept
{
    return *impl;
}

} // namespace kra
