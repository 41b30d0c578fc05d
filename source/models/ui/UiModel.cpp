/*
 * Builds the editor's UI state tree and fills in zoom and theme, from the settings file where a
 * usable value is stored and from defaults otherwise. Zoom and theme each get a child list of
 * choices with a SelectionModel attached. The constructor sets RequestSelection on the choice that
 * matches the current value, and a choice reported as selected has its value written to the tree
 * property named like its list. The settings file is only read here, not written.
 */
#include "UiModel.h"

#include "Properties.h"

#include <charconv>

namespace nrl
{
namespace
{
struct ScaleRow
{
    const char* label;
    double value;
};

// Keep the rows in ascending order: getDefaultScale takes the last one that fits.
constexpr std::array<ScaleRow, 7> scaleRows { {
    { "50%", 0.5 },
    { "75%", 0.75 },
    { "100%", 1.0 },
    { "125%", 1.25 },
    { "150%", 1.5 },
    { "175%", 1.75 },
    { "200%", 2.0 },
} };

struct ThemeRow
{
    const char* label;
    juce::uint32 argb;
};

constexpr std::array<ThemeRow, 7> themeRows { {
    { "Crimson", UiModel::DefaultThemeColour },
    { "Orange", 0xffa66643 },
    { "Tan", 0xff907b5b },
    { "Blue", 0xff425c7f },
    { "Green", 0xff2b4f32 },
    { "Pink", 0xffa8658e },
    { "Violet", 0xff8e6b90 },
} };

// Equal when the difference is within the smallest normal float or within
// the larger magnitude's float epsilon; exactly equal when either is infinite.
bool approximatelyEqualFloat (float a, float b)
{
    // With one infinite operand both the difference and the scaled tolerance would be infinite and
    // the test below would pass; two equal infinities would give NaN and fail it.
    if (std::isinf (a) || std::isinf (b))
        return a == b;

    const auto difference = std::abs (a - b);
    // Near 2.0 the tolerance is about 2.4e-7, far below the 0.25 between zoom rows, so a zoom
    // matches one row at most.
    return difference <= std::numeric_limits<float>::min()
           || difference <= std::max (std::abs (a), std::abs (b)) * std::numeric_limits<float>::epsilon();
}

juce::ValueTree makeChoice (const juce::String& label, const juce::var& value)
{
    juce::ValueTree choice (UiModel::ChoiceType);
    choice.setProperty (kra::ChoiceParameterModel::Choice::Text, label, nullptr);
    choice.setProperty (UiModel::ChoiceValue, value, nullptr);
    return choice;
}
} // namespace

//==============================================================================
UiModel::SelectionModel::SelectionModel (juce::ValueTree uiTreeToWrite,
                                         juce::ValueTree choices,
                                         const juce::Identifier& propertyToWrite)
    : kra::SelectionModelListener (choices),
      uiTree (std::move (uiTreeToWrite)),
      property (propertyToWrite),
      selection (choices)
{
}

UiModel::SelectionModel::~SelectionModel() = default;

void UiModel::SelectionModel::onSelectedTreeChanged (juce::ValueTree choice)
{
    // A choice whose Selected property is false or absent leaves the UI tree as it was.
    if ((bool) choice.getProperty (kra::SelectionModel::Selected))
        uiTree.setProperty (property, choice.getProperty (ChoiceValue), nullptr);
}

//==============================================================================
std::optional<int> UiModel::getMainDisplayHeight()
{
    if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        return display->userArea.getHeight();

    return std::nullopt;
}

double UiModel::getDefaultScale (std::optional<int> displayHeight)
{
    if (! displayHeight.has_value())
        return 1.0;

    // Nine tenths of the height over 920: 1440 gives about 1.41 and so zoom 1.25, 1080 gives about
    // 1.06 and so 1.0, while 766 falls just under 0.75 and gets 0.5.
    const auto x = (float) *displayHeight * 0.9f / 920.0f;

    if (x < 0.75f)
        return 0.5;

    auto scale = 0.75;

    for (const auto& row : scaleRows)
        if (row.value >= 0.75 && (float) row.value <= x)
            scale = row.value;

    return scale;
}

std::optional<double> UiModel::readScale (const juce::var& value)
{
    double scale = 0.0;

    if (value.isString())
    {
        const auto text = value.toString().trim().toStdString();
        const auto* end = text.data() + text.size();
        // Parsing ignores the locale and stops at the first character that cannot belong to the
        // number, so "1.25x" leaves stop short of end and is refused.
        const auto [stop, error] = std::from_chars (text.data(), end, scale);

        if (error != std::errc() || stop != end || text.empty())
            return std::nullopt;
    }
    else if (value.isDouble() || value.isInt() || value.isInt64())
    {
        scale = (double) value;
    }
    else
    {
        return std::nullopt;
    }

    // The parser also accepts "nan" and "inf"; NaN would slip through both comparisons, hence the
    // separate finiteness test.
    if (! std::isfinite (scale) || scale < 0.5 || scale > 2.0)
        return std::nullopt;

    return scale;
}

UiModel::UiModel()
    : UiModel (&UiModel::getMainDisplayHeight)
{
}

// The height function is called only when no valid zoom is stored; an empty one counts as no
// display and gives 1.0.
UiModel::UiModel (MainDisplayHeight mainDisplayHeight)
{
    tree.setProperty (TransformEditorExpanded, false, nullptr);
    tree.setProperty (LfoEditorExpanded, false, nullptr);
    tree.setProperty (ThemeColour, juce::Colour (DefaultThemeColour).toString(), nullptr);

    juce::var storedScale;
    juce::var storedTheme;
    {
        const Properties properties;
        storedScale = properties.get (Scale);
        storedTheme = properties.get (ThemeColour);
    }

    // A damaged or hand-edited zoom falls back to the display's default.
    if (readScale (storedScale).has_value())
        tree.setProperty (Scale, storedScale, nullptr);
    else
        tree.setProperty (Scale, getDefaultScale (mainDisplayHeight ? mainDisplayHeight() : std::nullopt), nullptr);

    // The selections listen before any choice exists.
    juce::ValueTree scaleChoices (Scale);
    // This child list and the zoom property share the identifier Scale; properties and children
    // are looked up separately, so they do not clash.
    tree.appendChild (scaleChoices, nullptr);
    scaleSelection = std::make_unique<SelectionModel> (tree, scaleChoices, Scale);

    for (const auto& row : scaleRows)
    {
        auto choice = makeChoice (row.label, row.value);
        // A tree reports property changes to listeners on its ancestors, so the choice joins the
        // list before its selection is requested.
        scaleChoices.appendChild (choice, nullptr);

        // A stored zoom may be text, hence the conversion through double. One that is in range but
        // fits no row, such as 1.1, stays in the tree without a request.
        const auto current = (float) (double) tree.getProperty (Scale);

        if (approximatelyEqualFloat ((float) row.value, current))
            choice.setProperty (kra::SelectionModel::RequestSelection, true, nullptr);
    }

    juce::ValueTree themeChoices (ThemeColour);
    tree.appendChild (themeChoices, nullptr);
    themeSelection = std::make_unique<SelectionModel> (tree, themeChoices, ThemeColour);

    const auto theme = storedTheme.toString();

    for (const auto& row : themeRows)
    {
        const auto value = juce::Colour (row.argb).toString();
        auto choice = makeChoice (row.label, value);
        themeChoices.appendChild (choice, nullptr);

        // The texts must match exactly, in lower-case hex as Colour writes them: "ff425c7f"
        // requests Blue. Any other stored text requests nothing.
        if (value == theme)
            choice.setProperty (kra::SelectionModel::RequestSelection, true, nullptr);
    }
}

UiModel::~UiModel() = default;

} // namespace nrl
