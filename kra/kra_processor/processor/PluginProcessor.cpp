namespace kra
{
namespace
{
    // General format with six significant digits, as printf's %g writes it,
    // but independent of the C locale the host may have set.
    juce::String formatStateValue (float value)
    {
        std::array<char, 32> text {};
        const auto result = std::to_chars (text.data(), text.data() + text.size(), (double) value,
                                           std::chars_format::general, 6);
        return juce::String (text.data(), (size_t) (result.ptr - text.data()));
    }
} // namespace

PluginProcessor::ParameterRegistry::~ParameterRegistry()
{
    // The hidden processor owns the hidden parameters; the map only points.
    hiddenProcessor.reset();
    parameters.clear();
}

PluginProcessor::PluginProcessor (const BusesProperties& layout)
    : juce::AudioProcessor (layout),
      registry (std::make_unique<ParameterRegistry>())
{
}

PluginProcessor::~PluginProcessor()
{
    registry.reset();
}

void PluginProcessor::addExternalParameter (std::unique_ptr<Parameter>&& parameter)
{
    jassert (parameter != nullptr);
    registry->parameters[juce::Identifier (parameter->getParameterID())] = parameter.get();
    addParameter (parameter.release());
}

void PluginProcessor::addInternalParameter (std::unique_ptr<Parameter>&& parameter)
{
    jassert (parameter != nullptr);

    if (registry->hiddenProcessor == nullptr)
        registry->hiddenProcessor = std::make_unique<DummyAudioProcessor>();

    registry->parameters[juce::Identifier (parameter->getParameterID())] = parameter.get();
    registry->hiddenProcessor->addExternalParameter (std::move (parameter));
}

std::vector<juce::Identifier> PluginProcessor::getParameterIdList() const
{
    std::vector<juce::Identifier> identifiers;
    identifiers.reserve (registry->parameters.size());

    for (const auto& entry : registry->parameters)
        identifiers.push_back (entry.first);

    return identifiers;
}

Parameter* PluginProcessor::findParameter (const juce::Identifier& identifier) const
{
    const auto found = registry->parameters.find (identifier);
    return found != registry->parameters.end() ? found->second : nullptr;
}

void PluginProcessor::dispatchRegistry()
{
    for (const auto& entry : registry->parameters)
        entry.second->dispatchIfChanged();
}

void PluginProcessor::dispatchParameterChanges()
{
    dispatchRegistry();

    // Hidden parameters sit in both registries; the first pass has already
    // caught up their last dispatched value, so each change fires once.
    if (registry->hiddenProcessor != nullptr)
        registry->hiddenProcessor->dispatchRegistry();
}

juce::String PluginProcessor::createStateText() const
{
    juce::XmlElement state ("state");

    for (const auto& [identifier, parameter] : registry->parameters)
    {
        auto* element = state.createNewChildElement ("param");
        element->setAttribute ("id", identifier.toString());
        element->setAttribute ("val", formatStateValue (parameter->getValue()));
    }

    return state.toString();
}

void PluginProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const auto text = createStateText();
    destData.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes == 0)
        return;

    const auto text = sizeInBytes < 0 ? juce::String::fromUTF8 (static_cast<const char*> (data))
                                      : juce::String::fromUTF8 (static_cast<const char*> (data), sizeInBytes);

    const auto root = juce::parseXML (text);

    if (root == nullptr)
        return;

    for (auto* element : root->getChildWithTagNameIterator ("param"))
    {
        if (element->hasAttribute ("uid"))
            element->setAttribute ("id", element->getStringAttribute ("uid"));

        auto* parameter = findParameter (juce::Identifier (element->getStringAttribute ("id")));

        if (parameter == nullptr)
            continue;

        const auto value = (float) element->getDoubleAttribute ("val", 0.0);

        // Outside input: a value that is no finite number must never reach an
        // on-change function.
        if (! std::isfinite (value))
            continue;

        parameter->setValue (value);
        parameter->sendValueChangedMessageToListeners (value);
    }
}

} // namespace kra
