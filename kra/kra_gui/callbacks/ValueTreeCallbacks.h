#pragma once

namespace kra
{
/** Binds functions to properties of one value tree, so that a control can
    follow a model without subclassing a listener.

    A change is reported for the watched tree and for every descendant of the
    same type; each callback then receives the watched tree's own value of
    the property. Callbacks cannot be removed; they live as long as this
    object, which a callback may destroy (a panel rebuilding itself).
    Message thread only.
*/
class ValueTreeCallbacks : public juce::ValueTree::Listener
{
public:
    using Callback = std::function<void (juce::var)>;

    explicit ValueTreeCallbacks (juce::ValueTree tree);
    ~ValueTreeCallbacks() override;

    /** Appends a callback for the property. With callNow set it is called at
        once with the current value (void when the property is absent). */
    void addCallback (const juce::Identifier& property, const Callback& callback, bool callNow);

    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& property) override;

private:
    struct IdentifierTextOrder
    {
        bool operator() (const juce::Identifier& a, const juce::Identifier& b) const
        {
            return a.toString().compare (b.toString()) < 0;
        }
    };

    // A deque keeps every function in place while a callback adds another.
    std::map<juce::Identifier, std::deque<Callback>, IdentifierTextOrder> callbacks;
    juce::ValueTree tree;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ValueTreeCallbacks)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueTreeCallbacks)
};

} // namespace kra
