#pragma once

#include "gui/controls/Clipboard.h"
#include "gui/theme/Colours.h"

#include <kra_gui/kra_gui.h>

namespace nrltest
{
/** A stand-in for the editor: a popup host with the theme's colours, put
    on the desktop off screen so JUCE dispatches mouse events to its
    children and their listeners exactly as in the editor. Events go in
    from a pen, JUCE's second pointer, and the window lies where the X
    pointer cannot be, so no real mouse reaches it and no hover shows.
    A left-button drag on a knob turns on unbounded movement, which moves
    the X pointer when it ends; tests that do that need the pointer lock. */
class PenHost : public juce::Component,
                  public kra::PopupHost
{
public:
    explicit PenHost (int width = 1000, int height = 800)
        : kra::PopupHost (static_cast<juce::Component&> (*this))
    {
        nrl::Colours::set (lookAndFeel, nrl::Colours::Application, nrl::Colours::FrontPlateDefault);
        setLookAndFeel (&lookAndFeel);
        setBounds (4000, 0, width, height);
        setOpaque (true);
        addToDesktop (0);
        setVisible (true);
        // JUCE creates the pen on its first event and only places it then.
        send (*this, {}, {});
    }

    ~PenHost() override
    {
        closeAllPopups();
        removeFromDesktop();
        setLookAndFeel (nullptr);
    }

    void paint (juce::Graphics& g) override { g.fillAll (nrl::Colours::TerminalBackground); }

    /** Puts a child in place. */
    void place (juce::Component& child, juce::Rectangle<int> bounds)
    {
        addAndMakeVisible (child);
        child.setBounds (bounds);
    }

    void press (juce::Component& target, juce::Point<float> at, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier)
    {
        send (target, at, buttons);
    }

    void drag (juce::Component& target, juce::Point<float> at, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier)
    {
        send (target, at, buttons);
    }

    void release (juce::Component& target, juce::Point<float> at) { send (target, at, {}); }

    void click (juce::Component& target, juce::Point<float> at, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier)
    {
        press (target, at, buttons);
        release (target, at);
    }

    /** A click in the middle of the target. */
    void click (juce::Component& target, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier)
    {
        click (target, target.getLocalBounds().toFloat().getCentre(), buttons);
    }

    void wheel (juce::Component& target, float deltaY)
    {
        juce::MouseWheelDetails details {};
        details.deltaY = deltaY;
        getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::pen, toPeer (target, target.getLocalBounds().toFloat().getCentre()),
                                     juce::Time::currentTimeMillis(), details, 0);
    }

    /** Lets the host erase the popups whose closing was asked for. */
    static void runMessageLoop() { juce::MessageManager::getInstance()->runDispatchLoopUntil (20); }

    /** The first popup content (or other child) of the host of type T. */
    template <typename T>
    T* find() const
    {
        for (auto* child : getChildren())
            if (auto* found = dynamic_cast<T*> (child))
                return found;

        return nullptr;
    }

    juce::LookAndFeel_V4 lookAndFeel;

private:
    juce::Point<float> toPeer (juce::Component& target, juce::Point<float> at) const
    {
        return getLocalPoint (&target, at);
    }

    void send (juce::Component& target, juce::Point<float> at, juce::ModifierKeys buttons)
    {
        // Distinct times, so no two presses read as a double click.
        time += 1000;
        getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::pen, toPeer (target, at), buttons,
                                     buttons.isAnyMouseButtonDown() ? 1.0f : 0.0f,
                                     juce::MouseInputSource::defaultOrientation, time);
    }

    juce::int64 time = juce::Time::currentTimeMillis();
};

/** A clipboard of the test's own. */
struct FakeClipboard : nrl::Clipboard
{
    void copyText (const juce::String& newText) override { text = newText; }
    juce::String getText() override { return text; }

    juce::String text;
};

} // namespace nrltest
