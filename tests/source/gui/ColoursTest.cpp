/*
 * Derives a small set of theme colours from one base colour, stores them in a look-and-feel and
 * looks them up again through components. The tests set a theme first, then read it either from
 * the look-and-feel itself or through a component, where a colour set on the component wins over
 * the inherited one. Colours are compared as exact ARGB values, so a change in rounding fails as
 * well.
 */
#include <gtest/gtest.h>

#include "gui/theme/Colours.h"
#include "kra/gui/GuiTestSupport.h"

namespace
{
namespace Colours = nrl::Colours;

juce::uint32 argb (juce::LookAndFeel& lf, int id)
{
    return lf.findColour (id).getARGB();
}

TEST (Colours, DerivesFourIdsFromTheBase)
{
    // White towards FF425C7F by 0.2 is FFD9DEE5; the other ids scale its
    // channels and truncate.
    const struct
    {
        Colours::Type type;
        // Hover is the same for both types. Background is the base colour for EffectStrip but a
        // fixed dark grey for Application, and the two scale Normal and Disabled differently.
        juce::uint32 normal, disabled, hover, background;
    } cases[] = {
        { Colours::Application, 0xff9a9ea3, 0xff787b7f, 0xffd9dee5, 0xff222222 },
        { Colours::EffectStrip, 0xffc5c9d0, 0xffb4b9be, 0xffd9dee5, 0xff425c7f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ((int) c.type);
        juce::LookAndFeel_V4 lf;
        Colours::set (lf, c.type, juce::Colour (0xff425c7f));

        EXPECT_EQ (argb (lf, Colours::Hover), c.hover);
        EXPECT_EQ (argb (lf, Colours::Normal), c.normal);
        EXPECT_EQ (argb (lf, Colours::Disabled), c.disabled);
        EXPECT_EQ (argb (lf, Colours::Background), c.background);
        // Labels need no colour of their own: the theme also sets their text colour, to Normal.
        EXPECT_EQ (argb (lf, juce::Label::textColourId), c.normal);
    }
}

TEST (Colours, ASecondThemeReplacesTheFirst)
{
    juce::LookAndFeel_V4 lf;
    Colours::set (lf, Colours::EffectStrip, juce::Colour (0xff425c7f));
    Colours::set (lf, Colours::EffectStrip, juce::Colour (0xffa66643));

    EXPECT_EQ (argb (lf, Colours::Background), 0xffa66643u);
    // Hover is checked against the formula here, so that a value left over from the first theme
    // cannot pass.
    EXPECT_EQ (argb (lf, Colours::Hover), juce::Colours::white.interpolatedWith (juce::Colour (0xffa66643), 0.2f).getARGB());
}

TEST (Colours, ComponentsFindTheirOwnThenTheirLookAndFeelsColours)
{
    juce::LookAndFeel_V4 lf;
    Colours::set (lf, Colours::EffectStrip, juce::Colour (0xff425c7f));

    juce::Component parent, child, orphan;
    parent.setLookAndFeel (&lf);
    parent.addChildComponent (child);

    // The child has no look-and-feel of its own and finds the colour through its parent's.
    EXPECT_EQ (Colours::get (&child, Colours::Background).getARGB(), 0xff425c7fu);
    child.setColour (Colours::Background, juce::Colours::red);
    EXPECT_EQ (Colours::get (&child, Colours::Background), juce::Colours::red);

    // A look-and-feel without the id gives black instead of asserting.
    juce::LookAndFeel_V4 bare;
    orphan.setLookAndFeel (&bare);
    EXPECT_EQ (Colours::get (&orphan, Colours::Hover), juce::Colours::black);

    EXPECT_EQ (Colours::getTextColour (&child), lf.findColour (Colours::Normal));
    // Disabling the parent is enough, because a component counts as enabled only while its parents
    // are.
    parent.setEnabled (false);
    EXPECT_EQ (Colours::getTextColour (&child), lf.findColour (Colours::Disabled));

    // Among other properties, as a knob keeps its parameter's name there.
    juce::Component tagged;
    parent.addChildComponent (tagged);
    tagged.getProperties().set ("parameter", "Mix");

    for (const auto id : { Colours::Normal, Colours::Disabled, Colours::Hover, Colours::Background })
    {
        EXPECT_EQ (Colours::get (&tagged, id), lf.findColour (id)) << id;
        // Adding the id gives each one a different colour, so a lookup that mixed up two ids would
        // show.
        tagged.setColour (id, juce::Colour (0xff102030u + (juce::uint32) id));
        EXPECT_EQ (Colours::get (&tagged, id), juce::Colour (0xff102030u + (juce::uint32) id)) << id;
    }

    // The look-and-feel called bare is declared after orphan and so destroyed before it; orphan
    // has to let go of it first.
    orphan.setLookAndFeel (nullptr);
    parent.setLookAndFeel (nullptr);
}

} // namespace
