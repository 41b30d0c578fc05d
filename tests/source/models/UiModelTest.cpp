/*
 * Checks the state tree that UiModel builds and how PropertiesModel ties its properties to the
 * settings file. The main display's height is passed in as a function, so the default zoom does
 * not depend on the machine running the tests. Each test creates its TemporaryHome before any
 * model, and stored values are written before the model is built, because the model takes them up
 * in its constructor. Choices are made by setting a request on a child of the tree, after which
 * the outcome is read back from the tree and from the file.
 */
#include <gtest/gtest.h>

#include "models/ui/PropertiesModel.h"
#include "models/ui/UiModel.h"
#include "support/TemporaryHome.h"

namespace
{
using nrl::UiModel;

// Gives the first choice flagged as selected, or an invalid tree if there is none. A missing child
// gives the same result, since getChildWithName then returns an invalid tree with nothing to loop
// over.
juce::ValueTree selectedChoice (const juce::ValueTree& ui, const juce::Identifier& child)
{
    for (const auto& choice : ui.getChildWithName (child))
        if ((bool) choice.getProperty (kra::SelectionModel::Selected))
            return choice;

    return {};
}

// An invalid tree has void properties, which turn into an empty string, so "" in the tables below
// means that no choice is selected.
juce::String selectedLabel (const juce::ValueTree& ui, const juce::Identifier& child)
{
    return selectedChoice (ui, child).getProperty (kra::ChoiceParameterModel::Choice::Text).toString();
}

// The tree is passed by value but is a handle to shared data, so the change reaches the caller's
// tree. Only the request is set, which leaves the selecting to the model. A label that no choice
// carries changes nothing.
void select (juce::ValueTree ui, const juce::Identifier& child, const juce::String& label)
{
    for (auto choice : ui.getChildWithName (child))
        if (choice.getProperty (kra::ChoiceParameterModel::Choice::Text).toString() == label)
            choice.setProperty (kra::SelectionModel::RequestSelection, true, nullptr);
}

// The height is captured by value, so the function stays valid after this call returns. An empty
// optional stands for a machine without a display.
UiModel::MainDisplayHeight display (std::optional<int> height)
{
    return [height] { return height; };
}

TEST (UiModel, StartsCollapsedWithTheDefaultThemeAndNoThemeChosen)
{
    TemporaryHome home;
    const UiModel model (display (1080));
    const auto ui = model.getTree();

    EXPECT_EQ (ui.getType().toString(), "NimbrelUiModel");
    EXPECT_FALSE ((bool) ui.getProperty (UiModel::LfoEditorExpanded));
    EXPECT_FALSE ((bool) ui.getProperty (UiModel::TransformEditorExpanded));
    EXPECT_EQ (ui.getProperty (UiModel::ThemeColour).toString(), "ff642b36");
    // The tree holds a theme colour even though no choice is selected, so neither can be inferred
    // from the other.
    EXPECT_FALSE (selectedChoice (ui, UiModel::ThemeColour).isValid());
    EXPECT_FALSE (home.settingsFile().exists()) << "reading the settings writes nothing";

    // The children are addressed by index from here on, so their number and order are settled
    // first.
    ASSERT_EQ (ui.getNumChildren(), 2);
    EXPECT_EQ (ui.getChild (0).getType(), UiModel::Scale);
    EXPECT_EQ (ui.getChild (1).getType(), UiModel::ThemeColour);

    juce::StringArray scales, themes;
    for (const auto& choice : ui.getChild (0))
        scales.add (choice.getProperty (kra::ChoiceParameterModel::Choice::Text).toString());
    for (const auto& choice : ui.getChild (1))
        themes.add (choice.getProperty (kra::ChoiceParameterModel::Choice::Text).toString());

    EXPECT_EQ (scales.joinIntoString (" "), "50% 75% 100% 125% 150% 175% 200%");
    EXPECT_EQ (themes.joinIntoString (" "), "Crimson Orange Tan Blue Green Pink Violet");
}

TEST (UiModel, DefaultZoomFollowsTheMainDisplay)
{
    // The zoom moves in steps and not in proportion: 1440 is 1.33 times 1080 but gives 1.25, and
    // 720 gives 0.5. It is held at both ends, with 4000 giving 2.0 just as 2160 does. A height of
    // 0 gives 0.5, while no height at all gives 1.0.
    const struct
    {
        std::optional<int> height;
        double scale;
        const char* label;
    } cases[] = {
        { 1080, 1.0, "100%" },  { 1440, 1.25, "125%" }, { 2160, 2.0, "200%" }, { 4000, 2.0, "200%" },
        { 800, 0.75, "75%" },   { 720, 0.5, "50%" },    { 0, 0.5, "50%" },
        { std::nullopt, 1.0, "100%" }, // headless
    };

    // One home serves all cases because building a model stores nothing. A stored zoom would take
    // precedence over the height in the cases that follow.
    TemporaryHome home;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.height.value_or (-1));
        const UiModel model (display (c.height));
        EXPECT_EQ ((double) model.getTree().getProperty (UiModel::Scale), c.scale);
        EXPECT_EQ (selectedLabel (model.getTree(), UiModel::Scale), c.label);
    }
}

TEST (UiModel, StoredZoomIsKeptWhenItIsAZoomAndIgnoredOtherwise)
{
    // A text is taken or refused as a whole: "1.5x" is not read as 1.5. Numbers must also be in
    // range, so 0.5 and 2 are kept while 0.1 and 5 are refused.
    const struct
    {
        const char* stored;
        double scale;
        const char* selected;
    } cases[] = {
        { "1.25", 1.25, "125%" },
        { "0.5", 0.5, "50%" },
        { "2", 2.0, "200%" },
        { "1.1", 1.1, "" }, // kept, though no choice offers it
        // Damaged or hand-edited: the display's default (1080 px: 100%).
        { "abc", 1.0, "100%" },
        { "nan", 1.0, "100%" },
        { "inf", 1.0, "100%" },
        { "1e300", 1.0, "100%" },
        { "0.1", 1.0, "100%" },
        { "5", 1.0, "100%" },
        { "1.5x", 1.0, "100%" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored);
        TemporaryHome home;
        home.writeSettings ({ { "Scale", c.stored } });

        const UiModel model (display (1080));
        auto ui = model.getTree();
        EXPECT_DOUBLE_EQ ((double) ui.getProperty (UiModel::Scale), c.scale);
        EXPECT_EQ (selectedLabel (ui, UiModel::Scale), c.selected);

        // The synced property never lets a refused text into the tree either.
        nrl::PropertiesModel properties (ui);
        // The predicate sees the stored value before it may enter the tree. For "abc" the zoom has
        // to stay at 1.0, where a plain conversion to double would give 0.
        properties.addSyncedProperty (UiModel::Scale, [] (const juce::var& v) { return UiModel::readScale (v).has_value(); });
        EXPECT_DOUBLE_EQ ((double) ui.getProperty (UiModel::Scale), c.scale);
        EXPECT_TRUE (UiModel::readScale (ui.getProperty (UiModel::Scale)).has_value());
    }
}

TEST (UiModel, StoredThemeSelectsOnlyAnExactMatch)
{
    // The match is on text, not on colour: "FFA66643" is the same colour as "ffa66643" but selects
    // nothing.
    const struct
    {
        const char* stored;
        const char* selected;
    } cases[] = { { "ffa66643", "Orange" }, { "FFA66643", "" }, { "ff8e6b90", "Violet" }, { "zz", "" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored);
        TemporaryHome home;
        home.writeSettings ({ { "ThemeColour", c.stored } });

        const UiModel model (display (1080));
        EXPECT_EQ (selectedLabel (model.getTree(), UiModel::ThemeColour), c.selected);

        if (*c.selected != 0)
        {
            EXPECT_EQ (model.getTree().getProperty (UiModel::ThemeColour).toString(), c.stored);
        }
    }
}

TEST (PropertiesModel, ChangesReachTheSettingsFileAtOnce)
{
    TemporaryHome home;
    UiModel model (display (1080));
    auto ui = model.getTree();
    nrl::PropertiesModel properties (ui);

    for (const auto& key : { UiModel::LfoEditorExpanded, UiModel::TransformEditorExpanded, UiModel::Scale, UiModel::ThemeColour })
        properties.addSyncedProperty (key);

    // Nothing stored: the tree keeps its values.
    EXPECT_FALSE ((bool) ui.getProperty (UiModel::LfoEditorExpanded));
    EXPECT_EQ (ui.getProperty (UiModel::ThemeColour).toString(), "ff642b36");

    // The file is read while both models are still alive, so a write put off until their
    // destruction would fail here.
    ui.setProperty (UiModel::LfoEditorExpanded, true, nullptr);
    EXPECT_EQ (home.readSetting ("LfoEditorExpanded"), "1");

    select (ui, UiModel::ThemeColour, "Blue");
    EXPECT_EQ (ui.getProperty (UiModel::ThemeColour).toString(), "ff425c7f");
    EXPECT_EQ (home.readSetting ("ThemeColour"), "ff425c7f");

    // What is stored is the zoom factor, 1.5, not the label "150%".
    select (ui, UiModel::Scale, "150%");
    EXPECT_EQ (home.readSetting ("Scale"), "1.5");
}

TEST (PropertiesModel, TheNextEditorOpensAsTheLastOneWasLeft)
{
    TemporaryHome home;
    {
        UiModel model (display (1080));
        nrl::PropertiesModel properties (model.getTree());
        properties.addSyncedProperty (UiModel::TransformEditorExpanded);
        properties.addSyncedProperty (UiModel::Scale);
        model.getTree().setProperty (UiModel::TransformEditorExpanded, true, nullptr);
        select (model.getTree(), UiModel::Scale, "75%");
    }

    // This display would default to 200%, so 0.75 can only come from the file. Scale is not
    // registered this time, which shows that UiModel reads the stored zoom by itself.
    UiModel model (display (2160));
    nrl::PropertiesModel properties (model.getTree());
    properties.addSyncedProperty (UiModel::TransformEditorExpanded);
    EXPECT_TRUE ((bool) model.getTree().getProperty (UiModel::TransformEditorExpanded));
    EXPECT_DOUBLE_EQ ((double) model.getTree().getProperty (UiModel::Scale), 0.75);
    EXPECT_EQ (selectedLabel (model.getTree(), UiModel::Scale), "75%");
}

TEST (PropertiesModel, AnUnwritableSettingsFolderKeepsValuesInMemory)
{
    TemporaryHome home;
    // A file where the settings folder should be.
    home.folder.write ("PelkAudio", "not a folder");

    UiModel model (display (1080));
    auto ui = model.getTree();
    nrl::PropertiesModel properties (ui);
    properties.addSyncedProperty (UiModel::LfoEditorExpanded);

    // The write cannot succeed, as a path cannot lead through a regular file, yet the tree must
    // keep the new value.
    ui.setProperty (UiModel::LfoEditorExpanded, true, nullptr);
    EXPECT_TRUE ((bool) ui.getProperty (UiModel::LfoEditorExpanded));
    EXPECT_FALSE (home.settingsFile().exists());
}

} // namespace
