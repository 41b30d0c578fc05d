#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Pictures of components for people to look at, and pixels for tests to
    read. Components are painted off screen; the PNGs go to the build
    folder's "snapshots" folder. */
namespace nrltest
{
inline juce::File snapshotFolder()
{
    return juce::File (NIMBREL_SNAPSHOT_DIR);
}

/** Paints the component at scale 1 (its children included). */
inline juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

/** Writes the image as name.png; returns the file. */
inline juce::File writeSnapshot (const juce::Image& image, const juce::String& name)
{
    const auto file = snapshotFolder().getChildFile (name + ".png");
    file.getParentDirectory().createDirectory();
    file.deleteFile();

    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;

    if (out.openedOk())
        png.writeImageToStream (image, out);

    return file;
}

inline juce::File writeSnapshot (juce::Component& component, const juce::String& name)
{
    return writeSnapshot (snapshot (component), name);
}

/** Colours equal up to the rounding of premultiplied pixels. */
inline bool sameColour (juce::Colour a, juce::Colour b, int tolerance = 2)
{
    const auto near = [tolerance] (int x, int y) { return std::abs (x - y) <= tolerance; };
    return near (a.getAlpha(), b.getAlpha()) && near (a.getRed(), b.getRed()) && near (a.getGreen(), b.getGreen())
           && near (a.getBlue(), b.getBlue());
}

/** The same, alpha left out: for edges that cover part of a pixel. */
inline bool sameHue (juce::Colour a, juce::Colour b)
{
    return sameColour (a.withAlpha (1.0f), b.withAlpha (1.0f));
}

/** How many pixels of a differ from b's, over a's size. */
inline int differingPixels (const juce::Image& a, const juce::Image& b)
{
    int differing = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            differing += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;

    return differing;
}

} // namespace nrltest
