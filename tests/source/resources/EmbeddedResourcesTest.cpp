/*
 * Checks that the version text, font and images built into the binary are usable in the way the
 * plug-in needs them. The version is compared as text, the font is loaded and measured, and each
 * listed image is parsed as SVG and taken apart into its drawable parts. All the data is read as a
 * pointer with a size.
 */
#include <gtest/gtest.h>

#include <NimbrelFonts.h>
#include <NimbrelImages.h>
#include <NimbrelVersionBin.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "resources/NimbrelVersion.h"

namespace
{
TEST (ResourcesVersion, BuildNumberIsTheVersionTextWithoutItsLineEnd)
{
    // The embedded text still ends with a line feed, which both version functions have to leave
    // out.
    EXPECT_EQ (std::string (NimbrelVersionBin::VERSION_txt, (size_t) NimbrelVersionBin::VERSION_txtSize), "1.0.1\n");
    EXPECT_EQ (NimbrelVersion::GetBuildNumberString(), "1.0.1");
    EXPECT_EQ (NimbrelVersion::GetBuildVersionString(), "1.0.1");
}

TEST (ResourcesFont, JuceMakesAMonospacedTypefaceFromTheEmbeddedFont)
{
    // Loads the typeface from memory, so the result does not depend on the font being installed on
    // the machine.
    const auto typeface = juce::Typeface::createSystemTypefaceFor (NimbrelFonts::Inconsolata_ttf,
                                                                   (size_t) NimbrelFonts::Inconsolata_ttfSize);
    ASSERT_NE (typeface, nullptr);
    EXPECT_EQ (typeface->getName(), "Inconsolata");

    // A fallback face would not keep every glyph the same width.
    const juce::Font font (typeface);
    // The narrow i sets the reference width. In a proportional face W or the full stop would
    // differ from it.
    const auto width = font.getStringWidthFloat ("i");
    EXPECT_GT (width, 0.0f);

    for (const auto* text : { "W", "m", ".", "0" })
        EXPECT_FLOAT_EQ (font.getStringWidthFloat (text), width) << text;
}

struct ImageCase
{
    const char* name;
    const char* data;
    int size;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter; otherwise it would
// dump the bytes of the struct.
void PrintTo (const ImageCase& image, std::ostream* stream)
{
    *stream << image.name;
}

// Builds a whole row from one name: folder_svg gives the label, the data pointer and, with Size
// pasted on, folder_svgSize. The label is also used as the test name.
#define NIMBREL_IMAGE(name) ImageCase { #name, NimbrelImages::name, NimbrelImages::name##Size }

const ImageCase imageCases[] = {
    NIMBREL_IMAGE (arrow_down_svg),
    NIMBREL_IMAGE (arrow_left_svg),
    NIMBREL_IMAGE (arrow_right_svg),
    NIMBREL_IMAGE (nimbrel_logo_svg),
    NIMBREL_IMAGE (signature_left_svg),
    NIMBREL_IMAGE (signature_right_svg),
    NIMBREL_IMAGE (folder_svg),
    NIMBREL_IMAGE (init_svg),
    NIMBREL_IMAGE (save_svg),
    NIMBREL_IMAGE (mod_overlay_svg),
    NIMBREL_IMAGE (pelk_audio_logo_svg),
    NIMBREL_IMAGE (artwork_svg),
    NIMBREL_IMAGE (filter_lp_svg),
    NIMBREL_IMAGE (filter_hp_svg),
    NIMBREL_IMAGE (filter_bp_svg),
    NIMBREL_IMAGE (filter_bs_svg),
    NIMBREL_IMAGE (distortion_bitcrush_svg),
    NIMBREL_IMAGE (distortion_hard_clip_svg),
    NIMBREL_IMAGE (distortion_rectify_svg),
    NIMBREL_IMAGE (distortion_sample_and_hold_svg),
    NIMBREL_IMAGE (distortion_sine_svg),
    NIMBREL_IMAGE (distortion_soft_clip_svg),
};

#undef NIMBREL_IMAGE

/** Every drawable below (and including) the given one that has no children. */
void collectLeaves (juce::Drawable& drawable, std::vector<juce::Drawable*>& leaves)
{
    // Only children that are drawables count. One whose children are all other components is still
    // a leaf.
    auto hasChildDrawable = false;

    for (auto* child : drawable.getChildren())
    {
        if (auto* childDrawable = dynamic_cast<juce::Drawable*> (child))
        {
            // Set even when the child adds several leaves of its own, because a group must not be
            // listed beside its parts.
            hasChildDrawable = true;
            collectLeaves (*childDrawable, leaves);
        }
    }

    if (! hasChildDrawable)
        leaves.push_back (&drawable);
}

class ResourcesImagesTest : public ::testing::TestWithParam<ImageCase>
{
};

TEST_P (ResourcesImagesTest, IsAnSvgWhoseEveryPartHasAnOutlineInsideTheViewBox)
{
    const auto& image = GetParam();
    const juce::String text (juce::CharPointer_UTF8 (image.data), (size_t) image.size);
    // The asserts stop the test here, as each later step dereferences the result of the one
    // before.
    ASSERT_TRUE (text.startsWith ("<?xml ")) << "no XML declaration";

    const auto document = juce::parseXML (text);
    ASSERT_NE (document, nullptr);
    const auto drawable = juce::Drawable::createFromSVG (*document);
    ASSERT_NE (drawable, nullptr);

    // The icons are drawn from the outline alone: an embedded image has none
    // and would vanish, text would take its shapes from whatever fonts the
    // user's machine has. Every part must be a shape of its own.
    std::vector<juce::Drawable*> leaves;
    // The list holds plain pointers into the tree, valid only as long as drawable lives.
    collectLeaves (*drawable, leaves);
    ASSERT_FALSE (leaves.empty());

    for (auto* leaf : leaves)
    {
        EXPECT_NE (dynamic_cast<juce::DrawableShape*> (leaf), nullptr) << "a part that is no shape";
        // A rectangle counts as empty when either side is zero, so an outline without any width or
        // height fails too.
        EXPECT_FALSE (leaf->getOutlineAsPath().getBounds().isEmpty()) << "a part without an outline";
    }

    const auto bounds = drawable->getOutlineAsPath().getBounds();
    EXPECT_FALSE (bounds.isEmpty());
    // The view box is 64 by 64. Bounds that touch its edge still pass, anything beyond it would be
    // cut off when drawn.
    EXPECT_TRUE (juce::Rectangle<float> (0.0f, 0.0f, 64.0f, 64.0f).contains (bounds)) << bounds.toString();
}

INSTANTIATE_TEST_SUITE_P (Embedded,
                          ResourcesImagesTest,
                          ::testing::ValuesIn (imageCases),
                          [] (const auto& info) { return std::string (info.param.name); });

} // namespace
