#pragma once

namespace kra
{
/** A discrete parameter's choices as a value tree with single selection:
    root "ChoiceParameterModel" (Name, ParameterId) with one "Choice" child
    per step (Index, Text). A parameter that is not discrete (or none) gives
    an empty "Error" root. The child at the parameter's current index is selected at
    construction; once the timer runs, the selection follows changes of the
    parameter made elsewhere (host, preset). Message thread only.
*/
class ChoiceParameterModel : public juce::Timer
{
public:
    inline static const juce::Identifier Type { "ChoiceParameterModel" };
    inline static const juce::Identifier ErrorType { "Error" };
    inline static const juce::Identifier Name { "ChoiceParameterModel_Name" };
    inline static const juce::Identifier ParameterId { "ChoiceParameterModel_ParameterId" };

    struct Choice
    {
        inline static const juce::Identifier Type { "Choice" };
        inline static const juce::Identifier Text { "ChoiceParameterModel_Choice_Text" };
        inline static const juce::Identifier Index { "ChoiceParameterModel_Choice_Index" };
    };

    /** Writes a selection made in the tree (a click) back to the parameter,
        inside one gesture. */
    class ParameterSync : public SelectionModelListener
    {
    public:
        ParameterSync (juce::ValueTree tree, juce::RangedAudioParameter* parameter);
        ~ParameterSync() override;

        void onSelectedTreeChanged (juce::ValueTree choice) override;

    private:
        ParameterHandler handler;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterSync)
    };

    explicit ChoiceParameterModel (juce::RangedAudioParameter* parameter);
    ~ChoiceParameterModel() override;

    void timerCallback() override;

    juce::ValueTree getValueTree() const { return tree; }

private:
    static juce::ValueTree createTree (juce::RangedAudioParameter* parameter);
    int readIndex() const;
    void requestSelection (int index);

    juce::RangedAudioParameter* parameter = nullptr;
    juce::ValueTree tree;
    SelectionModel selectionModel;
    int lastIndex = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChoiceParameterModel)
};

} // namespace kra
