/*
 * Drives a popup host and its clients through placement, resizing, closing by the mouse and
 * teardown in several orders. A popup is a number in the host; it is created first and then given
 * content, a relative component and a size before it is shown. Closing has two paths: mouse events
 * erase popups at once, while destroyPopup() and a client's destroy() leave the popup in the host
 * until the message loop runs. Content objects count their own deletion through a shared int,
 * which shows when an erasure really took place.
 */
#include "GuiTestSupport.h"

namespace
{
using namespace kra_gui_test;
using kra::PopupAlignment;
using kra::PopupCloseCondition;

// Runs queued messages for 20 ms, which is when deferred erasures are carried out. Whatever is
// expected to be still pending has to be checked before this call.
void runMessageLoop()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
}

// Counts its own destruction and may call back into the host from there.
class Content : public juce::Component
{
public:
    explicit Content (int& deletionsToCount) : deletions (deletionsToCount) {}

    // The count rises before the callback runs, and the callback runs while the members still
    // exist. It lets a test call into the host in the middle of an erasure.
    ~Content() override
    {
        ++deletions;
        if (onDestroy)
            onDestroy();
    }

    std::function<void()> onDestroy;

private:
    int& deletions;
};

// A 1000 x 600 host with a full-size panel in it that holds the relative
// components.
class PopupFixture
{
public:
    // The panel is the host component's one child at the start, so a child count of 1 in the tests
    // means that no popup has left anything behind.
    PopupFixture()
    {
        hostComponent.setBounds (0, 0, 1000, 600);
        panel.setBounds (0, 0, 1000, 600);
        hostComponent.addAndMakeVisible (panel);
        panel.addAndMakeVisible (relative);
        panel.addAndMakeVisible (otherRelative);
    }

    // The content pointer does not own: it dangles once the popup is erased, while the id can
    // still be passed to isValid().
    struct Popup
    {
        int id = 0;
        Content* content = nullptr;
    };

    // The raw pointer is taken before the content moves into the host, since the unique_ptr is
    // empty afterwards. The popup comes back already laid out and shown.
    Popup open (juce::Component& relativeTo, int width, int height, PopupAlignment alignment,
                PopupCloseCondition condition = PopupCloseCondition::OnOutsideClick, bool withBlocker = false)
    {
        Popup popup;
        popup.id = host.createPopup();
        auto content = std::make_unique<Content> (deletions);
        popup.content = content.get();
        host.setPopupComponent (popup.id, std::move (content));
        host.setRelativeComponent (popup.id, relativeTo, withBlocker);
        host.setAlignment (popup.id, alignment);
        host.setCloseCondition (popup.id, condition);
        host.resizePopup (popup.id, width, height);
        host.showPopup (popup.id);
        return popup;
    }

    // These two go straight to the host's listener, in host coordinates, so no popup content sees
    // the event itself.
    void pressAt (juce::Point<float> p) { host.getMouseListener().mouseDown (makeMouseEvent (hostComponent, p)); }
    void moveTo (juce::Point<float> p) { host.getMouseListener().mouseMove (makeMouseEvent (hostComponent, p, {})); }

    juce::Component hostComponent;
    juce::Component panel;
    juce::Component relative;
    juce::Component otherRelative;
    int deletions = 0;
    // Declared last and so destroyed first, while the components it refers to and the deletion
    // counter still exist.
    kra::PopupHost host { hostComponent };
};

struct PlacementCase
{
    const char* name;
    juce::Rectangle<int> relative; // in host coordinates
    int width;
    int height;
    // An int rather than the enum, so that 9, which the cases treat as unknown, can be cast and
    // passed in.
    int alignment;
    juce::Rectangle<int> expected;
};

class KraGuiPopupPlacement : public testing::TestWithParam<PlacementCase>
{
};

// The panel fills the host from (0, 0), so bounds in the panel equal bounds in the host. The
// blocker is switched on to check the stacking too: panel at index 0, blocker at 1, content at 2.
TEST_P (KraGuiPopupPlacement, PlacesByAlignmentWithinHost)
{
    const auto& c = GetParam();
    PopupFixture f;
    f.relative.setBounds (c.relative);

    const auto popup = f.open (f.relative, c.width, c.height, (PopupAlignment) c.alignment,
                               PopupCloseCondition::OnOutsideClick, true);

    EXPECT_EQ (popup.content->getBounds(), c.expected);
    EXPECT_EQ (popup.content->getParentComponent(), &f.hostComponent);
    EXPECT_TRUE (popup.content->isVisible());

    // The blocker covers the relative component, below the content.
    ASSERT_EQ (f.hostComponent.getNumChildComponents(), 3);
    EXPECT_EQ (f.hostComponent.getChildComponent (1)->getBounds(), c.relative);
    EXPECT_EQ (f.hostComponent.getChildComponent (2), popup.content);
}

// Centring takes half the difference in size: x = 400 + (40 - 200) / 2 = 320. Below gives y = 300
// + 20 = 320 and above y = 300 - 100 = 200. The result is then moved into the host: for the
// relative component at (950, 580), x = 870 becomes 1000 - 200 = 800 and y = 600 becomes 500.
// Content larger than the host is cut to the host's size and starts at 0.
INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiPopupPlacement,
    testing::Values (
        PlacementCase { "BelowNearTop", { 100, 50, 40, 20 }, 200, 100, 0, { 20, 70, 200, 100 } },
        PlacementCase { "RightOfNearTop", { 100, 50, 40, 20 }, 200, 100, 5, { 140, 10, 200, 100 } },
        PlacementCase { "Below", { 400, 300, 40, 20 }, 200, 100, 0, { 320, 320, 200, 100 } },
        PlacementCase { "Above", { 400, 300, 40, 20 }, 200, 100, 1, { 320, 200, 200, 100 } },
        PlacementCase { "TopAligned", { 400, 300, 40, 20 }, 200, 100, 2, { 320, 300, 200, 100 } },
        PlacementCase { "BottomAligned", { 400, 300, 40, 20 }, 200, 100, 3, { 320, 220, 200, 100 } },
        PlacementCase { "Centred", { 400, 300, 40, 20 }, 200, 100, 4, { 320, 260, 200, 100 } },
        PlacementCase { "RightOf", { 400, 300, 40, 20 }, 200, 100, 5, { 440, 260, 200, 100 } },
        PlacementCase { "UnknownIsCentred", { 400, 300, 40, 20 }, 200, 100, 9, { 320, 260, 200, 100 } },
        // (40 - 201) / 2 = -80.5 and (20 - 101) / 2 = -40.5 truncate toward zero.
        PlacementCase { "CentringTruncatesTowardZero", { 400, 300, 40, 20 }, 201, 101, 4, { 320, 260, 201, 101 } },
        PlacementCase { "AboveTopClampsToZero", { 100, 50, 40, 20 }, 200, 100, 1, { 20, 0, 200, 100 } },
        PlacementCase { "LeftEdgeClampsToZero", { 10, 300, 40, 20 }, 200, 100, 0, { 0, 320, 200, 100 } },
        PlacementCase { "RightAndBottomClamp", { 950, 580, 40, 20 }, 200, 100, 0, { 800, 500, 200, 100 } },
        PlacementCase { "WiderThanHostGetsHostWidth", { 400, 300, 40, 20 }, 1200, 100, 0, { 0, 320, 1000, 100 } },
        PlacementCase { "TallerThanHostGetsHostHeight", { 400, 300, 40, 20 }, 200, 900, 5, { 440, 0, 200, 600 } }),
    [] (const auto& info) { return std::string (info.param.name); });

// Panel bounds and translation both count: x = 340 + 50 + 10 = 400 and y = 255 + 40 + 5 = 300. The
// expected content is therefore that of the plain centred case.
TEST (KraGuiPopupPlacementNested, RelativePositionAddsUpParentsAndTransforms)
{
    PopupFixture f;
    f.panel.setBounds (50, 40, 900, 500);
    f.panel.setTransform (juce::AffineTransform::translation (10.0f, 5.0f));
    f.relative.setBounds (340, 255, 40, 20); // (400, 300) in the host

    const auto popup = f.open (f.relative, 200, 100, PopupAlignment::Centred, PopupCloseCondition::OnOutsideClick, true);

    EXPECT_EQ (popup.content->getBounds(), juce::Rectangle<int> (320, 260, 200, 100));
    EXPECT_EQ (f.hostComponent.getChildComponent (1)->getBounds(), juce::Rectangle<int> (400, 300, 40, 20));
}

TEST (KraGuiPopupResize, NegativeKeepsOldSizeAndVisibleContentIsLaidOutAgain)
{
    PopupFixture f;
    f.relative.setBounds (400, 300, 40, 20);
    const auto popup = f.open (f.relative, 200, 100, PopupAlignment::Below);

    // The width stays 200 and only the height changes. The next call keeps the height of 50, the
    // last one set, and centres again: x = 400 + (40 - 100) / 2 = 370.
    f.host.resizePopup (popup.id, -1, 50);
    EXPECT_EQ (popup.content->getBounds(), juce::Rectangle<int> (320, 320, 200, 50));

    f.host.resizePopup (popup.id, 100, -1);
    EXPECT_EQ (popup.content->getBounds(), juce::Rectangle<int> (370, 320, 100, 50));

    // Without a relative component nothing is laid out.
    const auto loose = f.host.createPopup();
    auto content = std::make_unique<Content> (f.deletions);
    auto* raw = content.get();
    f.host.setPopupComponent (loose, std::move (content));
    f.host.resizePopup (loose, 100, 100);
    f.host.showPopup (loose);
    EXPECT_TRUE (raw->getBounds().isEmpty());
    EXPECT_TRUE (raw->isVisible());
}

// Popup 1 below the relative component at (100, 100), popup 2 below the
// other one at (600, 100); each 200 x 100.
enum class Where
{
    InsideFirst,
    InsideSecond,
    OnFirstRelative,
    OnSecondRelative,
    Outside
};

// Contents are centred under their 20 x 20 components: the first covers x 10 to 210, the second
// 510 to 710, both y 120 to 220. The points at y = 105 are therefore above the contents.
juce::Point<float> pointFor (Where where)
{
    switch (where)
    {
        case Where::InsideFirst:      return { 110, 150 };
        case Where::InsideSecond:     return { 610, 150 };
        case Where::OnFirstRelative:  return { 105, 105 };
        case Where::OnSecondRelative: return { 605, 105 };
        case Where::Outside:          return { 500, 500 };
    }
    return {};
}

struct CloseCase
{
    const char* name;
    PopupCloseCondition first;
    PopupCloseCondition second;
    bool press; // else a pointer move
    Where where;
    bool firstOpen;
    bool secondOpen;
};

class KraGuiPopupClosing : public testing::TestWithParam<CloseCase>
{
};

TEST_P (KraGuiPopupClosing, PressesAndMovesCloseFromTheTop)
{
    const auto& c = GetParam();
    PopupFixture f;
    f.relative.setBounds (100, 100, 20, 20);
    f.otherRelative.setBounds (600, 100, 20, 20);

    const auto first = f.open (f.relative, 200, 100, PopupAlignment::Below, c.first, true);
    const auto second = f.open (f.otherRelative, 200, 100, PopupAlignment::Below, c.second, true);

    if (c.press)
        f.pressAt (pointFor (c.where));
    else
        f.moveTo (pointFor (c.where));

    // Closing by the mouse is immediate.
    EXPECT_EQ (f.host.isValid (first.id), c.firstOpen);
    EXPECT_EQ (f.host.isValid (second.id), c.secondOpen);
    // Checked without running the message loop: a closed popup must have deleted its content
    // exactly once. An open one still has two children in the host component, hence the factor 2
    // below.
    EXPECT_EQ (f.deletions, (c.firstOpen ? 0 : 1) + (c.secondOpen ? 0 : 1));

    // Closed popups leave the host: content and blocker.
    EXPECT_EQ (f.hostComponent.getNumChildComponents(), 1 + 2 * ((c.firstOpen ? 1 : 0) + (c.secondOpen ? 1 : 0)));
}

constexpr auto click = PopupCloseCondition::OnOutsideClick;
constexpr auto leave = PopupCloseCondition::OnMouseLeave;

// The visit goes down from the popup opened last and stops at the first one that holds the point.
// A press in the lower content closes the upper popup and stops there; a press on neither content
// closes both, whatever their condition. A move closes just the popups set to close on leaving,
// and for a move the relative component counts as part of the popup.
INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiPopupClosing,
    testing::Values (
        CloseCase { "PressInLowerClosesUpper", click, click, true, Where::InsideFirst, true, false },
        CloseCase { "PressInUpperClosesNone", click, click, true, Where::InsideSecond, true, true },
        CloseCase { "PressOutsideClosesAll", click, click, true, Where::Outside, false, false },
        // The blocker over the relative component is no part of the popup.
        CloseCase { "PressOnUpperBlockerClosesAll", click, click, true, Where::OnSecondRelative, false, false },
        CloseCase { "PressOnLowerBlockerClosesBoth", click, leave, true, Where::OnFirstRelative, false, false },
        CloseCase { "MoveOutsideClosesOnlyLeaving", click, leave, false, Where::Outside, true, false },
        CloseCase { "MoveOverContentKeepsIt", click, leave, false, Where::InsideSecond, true, true },
        CloseCase { "MoveOverRelativeKeepsIt", click, leave, false, Where::OnSecondRelative, true, true },
        CloseCase { "MoveIntoLowerClosesLeavingUpper", click, leave, false, Where::InsideFirst, true, false },
        CloseCase { "MoveIntoLowerKeepsUpperOnClick", click, click, false, Where::InsideFirst, true, true },
        CloseCase { "MoveOutsideClosesBothLeaving", leave, leave, false, Where::Outside, false, false },
        // The visit stops at the upper popup's relative component.
        CloseCase { "MoveOverUpperRelativeKeepsLower", leave, leave, false, Where::OnSecondRelative, true, true },
        CloseCase { "MoveOutsideKeepsClickPopups", click, click, false, Where::Outside, true, true }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (KraGuiPopupClient, DestroyInvalidatesAtOnceAndErasesOnNextTurn)
{
    PopupFixture f;
    f.relative.setBounds (100, 100, 20, 20);

    kra::PopupClient client;
    client.host = &f.host;
    client.popupId = f.host.createPopup();
    auto content = std::make_unique<Content> (f.deletions);
    auto* raw = content.get();
    client.setContentComponent (std::move (content));
    client.setRelativeComponent (f.relative, false);
    client.setSize (200, 100);
    client.show();
    // Kept here because destroy() sets the client's own number to 0.
    const auto id = client.popupId;

    EXPECT_EQ (raw->getBounds(), juce::Rectangle<int> (10, 120, 200, 100));

    // The client lets go at once, while the host keeps popup and content until the next turn of
    // the loop.
    client.destroy();
    EXPECT_FALSE (client.isValid());
    EXPECT_EQ (client.popupId, 0);
    EXPECT_TRUE (f.host.isValid (id));
    EXPECT_EQ (f.deletions, 0);

    runMessageLoop();
    EXPECT_FALSE (f.host.isValid (id));
    EXPECT_EQ (f.deletions, 1);
    EXPECT_EQ (f.hostComponent.getNumChildComponents(), 1);
}

TEST (KraGuiPopupClient, NoticesErasureAndClosesOnDestruction)
{
    PopupFixture f;
    f.relative.setBounds (100, 100, 20, 20);

    auto client = std::make_unique<kra::PopupClient>();
    client->host = &f.host;
    client->popupId = f.open (f.relative, 200, 100, PopupAlignment::Below).id;

    f.pressAt ({ 900, 500 });
    EXPECT_FALSE (client->isValid());
    EXPECT_EQ (client->popupId, 0);

    client->popupId = f.open (f.relative, 200, 100, PopupAlignment::Below).id;
    const auto id = client->popupId;
    // Destroying the client closes its popup by the deferred path, so it survives until the loop
    // has run. Together with the popup closed by the press, that makes two deletions.
    client.reset();
    EXPECT_TRUE (f.host.isValid (id));
    runMessageLoop();
    EXPECT_FALSE (f.host.isValid (id));
    EXPECT_EQ (f.deletions, 2);
}

TEST (KraGuiPopupClient, WithoutHostIgnoresEverythingAndContentStaysWithCaller)
{
    juce::Component relative;
    int deletions = 0;

    {
        kra::PopupClient client;
        std::unique_ptr<juce::Component> content = std::make_unique<Content> (deletions);

        // std::move only offers the content. With no host to take it, the pointer must stay
        // filled, and the caller's unique_ptr deletes the content at the end of the block.
        client.setContentComponent (std::move (content));
        client.setRelativeComponent (relative, true);
        client.setAlignment (PopupAlignment::Above);
        client.setCloseCondition (PopupCloseCondition::OnMouseLeave);
        client.setSize (10, 10);
        client.show();
        client.destroy();

        EXPECT_FALSE (client.isValid());
        EXPECT_NE (content, nullptr);
        EXPECT_EQ (deletions, 0);
    }

    EXPECT_EQ (deletions, 1);
}

TEST (KraGuiPopupClient, StaleNumberIsIgnored)
{
    PopupFixture f;
    kra::PopupClient client;
    client.host = &f.host;
    client.popupId = 42;

    std::unique_ptr<juce::Component> content = std::make_unique<Content> (f.deletions);
    client.setContentComponent (std::move (content));
    EXPECT_NE (content, nullptr);
    EXPECT_FALSE (client.isValid());
    EXPECT_EQ (client.popupId, 0);

    // Numbers are never reused.
    const auto a = f.host.createPopup();
    // The popup is fully erased before the next one is created, so a host that filled gaps would
    // hand out the same number again.
    f.host.destroyPopup (a);
    runMessageLoop();
    EXPECT_GT (f.host.createPopup(), a);
}

// --- Teardown and self-closing: these must stay clean under the sanitizers.

// A popup content that closes itself from its own mouse handling and keeps
// using its members afterwards, as a menu does after a click.
class SelfClosingContent : public juce::Component
{
public:
    SelfClosingContent (kra::IPopupHandle& handleToUse, int& deletionsToCount)
        : handle (handleToUse), deletions (deletionsToCount), clicks (this)
    {
        clicks.onClick = [this] (const juce::ModifierKeys&) { closeAndCount(); };
    }

    ~SelfClosingContent() override { ++deletions; }

    void mouseDown (const juce::MouseEvent&) override { closeAndCount(); }

    // Everything after destroy() relies on the host putting the deletion off: if the content were
    // deleted inside that call, the counter, the flag and repaint() would touch a dead object.
    void closeAndCount()
    {
        handle.destroy();
        ++closes;
        stillOpen = handle.isValid();
        repaint();
    }

    kra::IPopupHandle& handle;
    int& deletions;
    kra::MouseClickListener clicks;
    int closes = 0;
    bool stillOpen = true;
};

class KraGuiPopupSelfClose : public testing::TestWithParam<bool>
{
};

TEST_P (KraGuiPopupSelfClose, ContentClosesItselfInsideItsOwnEvent)
{
    PopupFixture f;
    f.relative.setBounds (100, 100, 20, 20);

    kra::PopupClient client;
    client.host = &f.host;
    client.popupId = f.host.createPopup();
    auto content = std::make_unique<SelfClosingContent> (client, f.deletions);
    auto* raw = content.get();
    client.setContentComponent (std::move (content));
    client.setRelativeComponent (f.relative, true);
    client.setSize (200, 100);
    client.show();
    const auto id = client.popupId;

    // As JUCE delivers a press: the content first, then the host's listener.
    const auto e = makeMouseEvent (*raw, { 20, 20 });
    if (GetParam())
    {
        raw->mouseDown (e);
        // The content sits at (10, 120), so its point (20, 20) is (30, 140) in the host. The
        // listener sees a press inside a popup that is already being destroyed and must not erase
        // it yet.
        f.host.getMouseListener().mouseDown (e);
    }
    else
    {
        raw->clicks.mouseUp (e);
    }

    EXPECT_EQ (raw->closes, 1);
    EXPECT_FALSE (raw->stillOpen);
    EXPECT_TRUE (f.host.isValid (id));

    runMessageLoop();
    EXPECT_FALSE (f.host.isValid (id));
    EXPECT_EQ (f.deletions, 1);
    EXPECT_EQ (f.hostComponent.getNumChildComponents(), 1);
}

INSTANTIATE_TEST_SUITE_P (KraGui, KraGuiPopupSelfClose, testing::Bool(),
                          [] (const auto& info) { return info.param ? "FromMouseDown" : "FromClickListener"; });

// Three open popups; popup 2's content owns a client of popup 3, as a menu
// inside a popup would, and popup 1 is already being destroyed.
struct Nest
{
    explicit Nest (PopupFixture& f)
    {
        f.relative.setBounds (100, 100, 20, 20);
        first = f.open (f.relative, 100, 100, PopupAlignment::Below, PopupCloseCondition::OnOutsideClick, true).id;
        const auto second = f.open (f.relative, 100, 100, PopupAlignment::RightOf);
        third = f.open (*second.content, 50, 50, PopupAlignment::Centred).id;

        // A std::function must be copyable, so the client is held by a shared_ptr. The callback
        // keeps it alive until popup 2's content goes, whose deletion then asks the host to
        // destroy popup 3 while the host is busy closing.
        auto nested = std::make_shared<kra::PopupClient>();
        nested->host = &f.host;
        nested->popupId = third;
        second.content->onDestroy = [nested] { nested->destroy(); };

        // Done last, so the erasure is still queued when the test goes on.
        f.host.destroyPopup (first);
    }

    int first = 0;
    int third = 0;
};

TEST (KraGuiPopupTeardown, PressClosesPopupsWhoseContentCallsBack)
{
    {
        PopupFixture f;
        Nest nest (f);
        // The point is outside all three contents, so they are erased at once, including the one
        // already waiting for its deferred erasure.
        f.pressAt ({ 900, 500 });
        EXPECT_EQ (f.deletions, 3);
        EXPECT_EQ (f.hostComponent.getNumChildComponents(), 1);
    }

    // Popup 1's erasure is still queued; it finds its host gone.
    runMessageLoop();
}

TEST (KraGuiPopupTeardown, HostDestroyedWithPopupsOpen)
{
    juce::Component hostComponent;
    hostComponent.setSize (1000, 600);
    int deletions = 0;

    auto host = std::make_unique<kra::PopupHost> (hostComponent);
    {
        juce::Component relative;
        hostComponent.addAndMakeVisible (relative);
        relative.setBounds (10, 10, 20, 20);

        const auto a = host->createPopup();
        auto content = std::make_unique<Content> (deletions);
        auto* outer = content.get();
        host->setPopupComponent (a, std::move (content));
        host->setRelativeComponent (a, relative, true);
        host->resizePopup (a, 100, 100);
        host->showPopup (a);

        // Placed relative to the first popup's content, which disappears along with the host.
        const auto b = host->createPopup();
        host->setPopupComponent (b, std::make_unique<Content> (deletions));
        host->setRelativeComponent (b, *outer, false);
        host->showPopup (b);

        auto nested = std::make_shared<kra::PopupClient>();
        nested->host = host.get();
        nested->popupId = b;
        // Runs while the host is being torn down. By then the client must report its popup as
        // closed, and a call to destroy() must still be accepted.
        outer->onDestroy = [nested] { EXPECT_FALSE (nested->isValid()); nested->destroy(); };

        host->destroyPopup (a);
        host.reset();
        EXPECT_EQ (deletions, 2);
        EXPECT_EQ (nested->host, nullptr);
    }

    // The pending erasure finds the host gone.
    runMessageLoop();
    // The relative component removed itself when it left the block above, and the blocker and
    // contents went with the host, so nothing is left.
    EXPECT_EQ (hostComponent.getNumChildComponents(), 0);
}

TEST (KraGuiPopupTeardown, HostComponentDestroyedBeforeHost)
{
    int deletions = 0;
    auto hostComponent = std::make_unique<juce::Component>();
    hostComponent->setSize (1000, 600);
    juce::Component relative;
    hostComponent->addAndMakeVisible (relative);
    relative.setBounds (10, 10, 20, 20);

    kra::PopupHost host (*hostComponent);
    const auto id = host.createPopup();
    host.setPopupComponent (id, std::make_unique<Content> (deletions));
    host.setRelativeComponent (id, relative, true);
    host.resizePopup (id, 100, 100);
    host.showPopup (id);
    // The erasure is queued while the host component exists but comes up after it is gone. It then
    // leaves the popup in place, as the check below shows.
    host.destroyPopup (id);

    hostComponent.reset();
    runMessageLoop();

    // The popup outlives its host component until its host goes.
    EXPECT_TRUE (host.isValid (id));
    const auto late = host.createPopup();
    // These calls must still be accepted without a host component. The count of 0 shows that both
    // contents are kept.
    host.setRelativeComponent (late, relative, true);
    host.setPopupComponent (late, std::make_unique<Content> (deletions));
    host.showPopup (late);
    EXPECT_EQ (deletions, 0);
}

TEST (KraGuiPopupTeardown, ClientOutlivingItsHostForgetsIt)
{
    int deletions = 0;
    kra::PopupClient client;

    {
        PopupFixture f;
        f.relative.setBounds (100, 100, 20, 20);
        client.host = &f.host;
        client.popupId = f.open (f.relative, 100, 100, PopupAlignment::Below).id;
        ASSERT_TRUE (client.isValid());
    }

    // The fixture's host went at the end of the block and the client's pointer to it was cleared,
    // so the calls below act as on a client that never had a host.
    EXPECT_EQ (client.host, nullptr);
    EXPECT_FALSE (client.isValid());

    std::unique_ptr<juce::Component> content = std::make_unique<Content> (deletions);
    client.setContentComponent (std::move (content));
    client.show();
    client.destroy();
    EXPECT_NE (content, nullptr);
}

// The editor shell's shape: the popup host is a base of its own host component.
class EditorLike : public juce::Component, public kra::PopupHost
{
public:
    // Component is the first base, so it is constructed before PopupHost and destroyed after it.
    // The host can therefore still reach its component while it closes its popups.
    EditorLike() : PopupHost (static_cast<juce::Component&> (*this)) { setSize (1000, 600); }
};

TEST (KraGuiPopupTeardown, EditorClosedWithPopupsOpenAndPending)
{
    int deletions = 0;
    auto editor = std::make_unique<EditorLike>();
    juce::Component button;
    button.setBounds (10, 10, 20, 20);
    editor->addAndMakeVisible (button);

    kra::PopupClient inner;
    inner.host = editor.get();

    for (int i = 0; i < 3; ++i)
    {
        const auto id = editor->createPopup();
        auto content = std::make_unique<Content> (deletions);
        // The second popup's content closes the third popup when it is deleted. The client gets
        // that number on the last pass, after this callback is set, and is captured by reference,
        // so it has to outlive the editor.
        if (i == 1)
            content->onDestroy = [&inner] { inner.destroy(); };
        editor->setPopupComponent (id, std::move (content));
        editor->setRelativeComponent (id, button, true);
        editor->resizePopup (id, 100, 100);
        editor->showPopup (id);
        if (i == 2)
            inner.popupId = id;
    }

    editor->destroyPopup (1);
    kra::IPopupHost* found = dynamic_cast<kra::IPopupHost*> (static_cast<juce::Component*> (editor.get()));
    EXPECT_EQ (found, editor.get());

    // The relative component leaves the tree first, and the editor is then deleted with popups
    // still open. The button is a local and stays alive throughout.
    editor->removeChildComponent (&button);
    editor.reset();
    EXPECT_EQ (deletions, 3);
    runMessageLoop();
}

} // namespace
