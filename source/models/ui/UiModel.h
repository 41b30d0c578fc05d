#pragma once

#include <kra_gui/kra_gui.h>

#include <functional>
#include <optional>

namespace nrl
{
/** The editor's own state, which is no plug-in parameter: the expanded
    sections, the zoom and theme with the choices offered for them, the
    host wrapper's kind, the tooltip text and the hovered parameter.
    Message thread only. */
class UiModel
{
public:
    inline static const juce::Identifier Type { "NimbrelUiModel" };
    inline static const juce::Identifier LfoEditorExpanded { "LfoEditorExpanded" };
    inline static const juce::Identifier TransformEditorExpanded { "TransformEditorExpanded" };
    inline static const juce::Identifier WrapperType { "WrapperType" };
    inline static const juce::Identifier WrapperTypeDesc { "WrapperTypeDesc" };
    inline static const juce::Identifier Scale { "Scale" };
    inline static const juce::Identifier ThemeColour { "ThemeColour" };
    inline static const juce::Identifier Tooltip { "Tooltip" };
    inline static const juce::Identifier HoveredParameter { "HoveredParameter" };

    /** The default theme colour (ARGB): that of the first theme choice,
        "Crimson". */
    static constexpr juce::uint32 DefaultThemeColour = 0xff642b36;

    inline static const juce::Identifier ChoiceType { "choice" };
    inline static const juce::Identifier ChoiceValue { "value" };

    /** Writes the chosen child's "value" into one property of the UI tree. */
    class SelectionModel : public kra::SelectionModelListener
    {
    public:
        SelectionModel (juce::ValueTree uiTree, juce::ValueTree choices, const juce::Identifier& property);
        ~SelectionModel() override;

        void onSelectedTreeChanged (juce::ValueTree choice) override;

    private:
        juce::ValueTree uiTree;
        juce::Identifier property;
        kra::SelectionModel selection;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelectionModel)
    };

    /** The user-area height of the main display in pixels; none without a
        display. */
    using MainDisplayHeight = std::function<std::optional<int>()>;

    /** Reads the stored zoom and theme from the settings file, asking JUCE's
        desktop for the main display when no zoom is stored. */
    UiModel();
    explicit UiModel (MainDisplayHeight mainDisplayHeight);
    ~UiModel();

    juce::ValueTree getTree() const { return tree; }

    /** The zoom for a main display of this height (1.0 without display). */
    static double getDefaultScale (std::optional<int> displayHeight);
    /** The zoom in a value, when it is a finite number from 0.5 to 2.0; a
        text must be a number and nothing else. */
    static std::optional<double> readScale (const juce::var& value);
    static std::optional<int> getMainDisplayHeight();

private:
    std::unique_ptr<SelectionModel> scaleSelection;
    std::unique_ptr<SelectionModel> themeSelection;
    juce::ValueTree tree { Type };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UiModel)
};

} // namespace nrl
