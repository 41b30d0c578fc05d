/*
 * Places a vector space editor in a pen host and checks where its parts land, which tooltips they
 * give and which of them are enabled. The editor adds its parts straight to the host, so both
 * tests reach a part by its child index there. Parameters and the tooltip text pass through the
 * fake component data that the fixture shares with the editor.
 */
#include <gtest/gtest.h>

#include "gui/panels/VectorSpaceEditor.h"
#include "models/ui/UiModel.h"
#include "support/FakeComponentData.h"
#include "support/PenHost.h"

namespace
{
// Each transform row adds seven parts, its options button first and its
// type drop-down third; the shape drop-down comes last.
constexpr int PartsPerRow = 7;
// The rows take indices 0 to 27, so this is 28 and the host holds 29 children.
constexpr int ShapeDropDown = 4 * PartsPerRow;

struct EditorFixture
{
    EditorFixture (int space, juce::Rectangle<int> cell)
        : editor (data, space)
    {
        editor.addTo (&host);
        editor.setBounds ({ cell.getX(), cell.getY(), cell.getWidth(), cell.getHeight() });
    }

    juce::Component& part (int index) { return *host.getChildComponent (index); }

    juce::String tooltipOf (int index)
    {
        // The pen first comes up in an empty corner below the cell, so that the part is entered
        // afresh.
        host.release (host, { 5, 395 });
        host.release (part (index), { 3, 3 });
        return data.getUiModel().getProperty (nrl::UiModel::Tooltip).toString();
    }

    nrltest::FakeComponentData data;
    nrltest::PenHost host { 600, 400 };
    // Declared last so that it is destroyed first, while the data and the host it refers to still
    // exist.
    nrl::VectorSpaceEditor editor;
};

TEST (VectorSpaceEditor, StacksFourTransformRowsAndTheShapeInBothHeights)
{
    const struct
    {
        juce::Rectangle<int> cell;
        int rowHeight;
    } cases[] = {
        { { 355, 20, 289, 175 }, 35 },
        { { 355, 20, 289, 0 }, 0 }, // collapsed: every row 0 high at the top
        { { 355, 20, 289, 100 }, -1 }, // short: rows capped at what is left
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.cell.toString());
        EditorFixture f (2, c.cell);
        ASSERT_EQ (f.host.getNumChildComponents(), ShapeDropDown + 1);

        for (int row = 0; row < 5; ++row)
        {
            SCOPED_TRACE (row);
            const auto y = std::min (20 + 35 * row, c.cell.getBottom());
            // In the short cell, which ends at 120, rows start at 20, 55, 90, 120 and 120 and are
            // 35, 35, 30, 0 and 0 high.
            const auto h = c.rowHeight >= 0 ? c.rowHeight : std::clamp (c.cell.getBottom() - y, 0, 35);
            const auto& first = f.part (row < 4 ? PartsPerRow * row : ShapeDropDown);

            if (row < 4)
                EXPECT_EQ (first.getBounds(), juce::Rectangle<int> (355, y, 25, h)) << first.getBounds().toString();
            else
                EXPECT_EQ (first.getBounds(), juce::Rectangle<int> (355, y, 289, h)) << first.getBounds().toString();
        }
    }
}

TEST (VectorSpaceEditor, RowsWorkOnTheirOwnTransformAndTheShapeNamesTheSpace)
{
    EditorFixture f (3, { 10, 10, 289, 175 });
    EXPECT_EQ (f.tooltipOf (ShapeDropDown), "Vector Space 3 Initial Shape");

    for (int row = 0; row < 4; ++row)
        EXPECT_EQ (f.tooltipOf (PartsPerRow * row + 2), "Transform " + juce::String (row + 1) + " Type");

    // The third row's switch is transform 3 of space 3.
    f.data.setParameter ("Enable_VectorSpace3Transform3", 0.0f);
    // Child 16 is the type drop-down of the third row; its neighbours 9 and 23 must stay enabled.
    EXPECT_FALSE (f.part (2 * PartsPerRow + 2).isEnabled());
    EXPECT_TRUE (f.part (1 * PartsPerRow + 2).isEnabled());
    EXPECT_TRUE (f.part (3 * PartsPerRow + 2).isEnabled());
}

} // namespace
