#pragma once

namespace kra
{
/** A column of buttons, one per choice, of which one is selected.

    Built on a discrete parameter it makes its own choice model and keeps it
    in step with the parameter both ways: a click selects and writes the
    parameter inside a gesture, a change from elsewhere moves the selection
    within one 16 ms tick. Built by a subclass without a parameter it shows
    the choices of a tree given to buildButtonComponents; clicks then only
    set RequestSelection, and the owner attaches the SelectionModel.

    Subclasses set gap and margin and override the paint hooks.
    Message thread only.
*/
class ChoiceSelector : public juce::Component,
                       public IChoiceSelectorPaint
{
public:
    /** One choice's button: follows the child's Selected and Text, and asks
        for the child's selection on a left click. */
    class OptionSelectionButton : public juce::Component
    {
    public:
        OptionSelectionButton (juce::ValueTree choice, IChoiceSelectorPaint& painter);
        ~OptionSelectionButton() override;

        void paint (juce::Graphics& g) override;

    private:
        IChoiceSelectorPaint& painter;
        MouseClickListener clickListener;
        MouseEventRepaint repainter;
        bool selected = false;
        ValueTreeCallbacks callbacks;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OptionSelectionButton)
    };

    explicit ChoiceSelector (juce::RangedAudioParameter* parameter);
    ~ChoiceSelector() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Paints nothing. */
    void paintBackground (juce::Graphics& g, juce::Rectangle<float> area) override;
    void paintSelectorButton (juce::Graphics& g,
                              juce::Rectangle<float> area,
                              const juce::String& text,
                              bool isMouseOver,
                              bool isSelected) override;

protected:
    /** For subclasses that show a tree of choices instead of a parameter. */
    ChoiceSelector();

    /** Appends a button for each child of the tree; existing ones stay. */
    void buildButtonComponents (juce::ValueTree tree);

private:
    struct ParameterBinding
    {
        explicit ParameterBinding (juce::RangedAudioParameter* parameter);

        ChoiceParameterModel model;
        ChoiceParameterModel::ParameterSync sync;
    };

    std::unique_ptr<ParameterBinding> model;
    std::vector<std::unique_ptr<OptionSelectionButton>> buttons;

protected:
    /** Vertical space between buttons and around the column, in pixels. */
    int gap = 0;
    int margin = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChoiceSelector)
};

} // namespace kra
