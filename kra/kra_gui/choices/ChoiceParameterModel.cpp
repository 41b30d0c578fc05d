namespace kra
{
ChoiceParameterModel::ParameterSync::ParameterSync (juce::ValueTree tree, juce::RangedAudioParameter* parameter)
    : SelectionModelListener (std::move (tree)),
      handler (parameter)
{
}

ChoiceParameterModel::ParameterSync::~ParameterSync() = default;

void ChoiceParameterModel::ParameterSync::onSelectedTreeChanged (juce::ValueTree choice)
{
    handler.gestureBegin();
    handler.gestureSetRangedValue ((float) (int) choice.getProperty (Choice::Index));
    handler.gestureEnd();
}

ChoiceParameterModel::ChoiceParameterModel (juce::RangedAudioParameter* parameterToUse)
    : parameter (parameterToUse),
      tree (createTree (parameterToUse)),
      selectionModel (tree)
{
    // Selects the current choice before anything else listens.
    lastIndex = readIndex();
    requestSelection (lastIndex);
}

ChoiceParameterModel::~ChoiceParameterModel()
{
    stopTimer();
}

juce::ValueTree ChoiceParameterModel::createTree (juce::RangedAudioParameter* source)
{
    if (source == nullptr || ! source->isDiscrete())
        return juce::ValueTree (ErrorType);

    auto& parameter = *source;

    juce::ValueTree root (Type);
    root.setProperty (Name, parameter.getName (1000), nullptr);
    root.setProperty (ParameterId, parameter.getParameterID(), nullptr);

    for (int j = 0; j < parameter.getNumSteps(); ++j)
    {
        juce::ValueTree choice (Choice::Type);
        choice.setProperty (Choice::Index, j, nullptr);
        choice.setProperty (Choice::Text, parameter.getText (parameter.convertTo0to1 ((float) j), 1000), nullptr);
        root.appendChild (choice, nullptr);
    }

    return root;
}

int ChoiceParameterModel::readIndex() const
{
    if (parameter == nullptr)
        return -1;

    const auto ranged = parameter->convertFrom0to1 (parameter->getValue());

    // A NaN from the host names no choice; std::round takes halves away from zero.
    return std::isfinite (ranged) ? (int) std::round (ranged) : -1;
}

void ChoiceParameterModel::requestSelection (int index)
{
    auto choice = tree.getChild (index);

    if (choice.isValid())
        choice.setProperty (SelectionModel::RequestSelection, true, nullptr);
}

void ChoiceParameterModel::timerCallback()
{
    const auto index = readIndex();

    if (index != lastIndex)
        requestSelection (index);

    lastIndex = index;
}

} // namespace kra
