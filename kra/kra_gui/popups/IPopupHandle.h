#pragma once

namespace kra
{
/** A popup as its content sees it: content that resizes or closes itself
    receives one of these, and keeps it as a juce::WeakReference. */
class IPopupHandle
{
public:
    virtual ~IPopupHandle() = default;

    virtual void setSize (int width, int height) = 0;
    /** Closes the popup; isValid is false from now on, although the host
        erases it only on a later turn of the message loop. */
    virtual void destroy() = 0;
    virtual bool isValid() = 0;

private:
    // Popup contents outlive their owner's handle until the host erases
    // them on a later turn of the message loop, so they hold it weakly.
    JUCE_DECLARE_WEAK_REFERENCEABLE (IPopupHandle)
};

} // namespace kra
