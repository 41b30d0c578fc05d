namespace kra
{
ChoiceSelector::OptionSelectionButton::OptionSelectionButton (juce::ValueTree choice, IChoiceSelectorPaint& painterToUse)
    : painter (painterToUse),
      clickListener (this),
      repainter (this),
      callbacks (choice)
{
    callbacks.addCallback (
        SelectionModel::Selected,
        [this] (juce::var value)
        {
            selected = (bool) value;
            repaint();
        },
        true);

    callbacks.addCallback (
        ChoiceParameterModel::Choice::Text,
        [this] (juce::var value) { setName (value.toString()); },
        true);

    clickListener.onClick = [choice] (const juce::ModifierKeys& mods) mutable
    {
        if (mods.isLeftButtonDown())
            choice.setProperty (SelectionModel::RequestSelection, true, nullptr);
    };
}

ChoiceSelector::OptionSelectionButton::~OptionSelectionButton() = default;

void ChoiceSelector::OptionSelectionButton::paint (juce::Graphics& g)
{
    painter.paintSelectorButton (g, getLocalBounds().toFloat(), getName(), isMouseOver (true), selected);
}

ChoiceSelector::ParameterBinding::ParameterBinding (juce::RangedAudioParameter* parameter)
    : model (parameter),
      sync (model.getValueTree(), parameter)
{
}

ChoiceSelector::ChoiceSelector() = default;

ChoiceSelector::ChoiceSelector (juce::RangedAudioParameter* parameter)
    : model (std::make_unique<ParameterBinding> (parameter))
{
    buildButtonComponents (model->model.getValueTree());
    model->model.startTimer (16);
}

ChoiceSelector::~ChoiceSelector()
{
    // Buttons first: they listen to the model's tree.
    buttons.clear();
    model.reset();
}

void ChoiceSelector::buildButtonComponents (juce::ValueTree tree)
{
    for (auto choice : tree)
    {
        auto& button = buttons.emplace_back (std::make_unique<OptionSelectionButton> (choice, *this));
        addAndMakeVisible (*button);
    }
}

void ChoiceSelector::paint (juce::Graphics& g)
{
    paintBackground (g, getLocalBounds().toFloat());
}

void ChoiceSelector::resized()
{
    auto area = getLocalBounds().reduced (margin);
    const auto count = (int) buttons.size();
    const auto buttonHeight = count >= 2 ? std::max (0, (area.getHeight() - (count - 1) * gap) / count)
                                         : area.getHeight();

    for (auto& button : buttons)
    {
        button->setBounds (area.removeFromTop (buttonHeight));
        area.removeFromTop (gap);
    }
}

void ChoiceSelector::paintBackground (juce::Graphics&, juce::Rectangle<float>)
{
}

void ChoiceSelector::paintSelectorButton (juce::Graphics& g,
                                          juce::Rectangle<float> area,
                                          const juce::String& text,
                                          bool isMouseOver,
                                          bool isSelected)
{
    const auto colour = isMouseOver ? 0xff913e43 : (isSelected ? 0xff7d3539 : 0xffaf4b51);

    g.setColour (juce::Colour (colour));
    g.fillRoundedRectangle (area, 5.0f);

    g.setColour (juce::Colours::white);
    g.drawText (text, area, juce::Justification::centred, true);
}

} // namespace kra
