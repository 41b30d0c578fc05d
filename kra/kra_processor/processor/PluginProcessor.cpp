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
    // Markup is ASCII, so the UTF-8 bytes can be scanned as they are. Only
    // what the parser would recurse on is looked for; anything else that is
    // not XML is left for the parser to refuse.
    bool holdsOnlyShallowElements (std::string_view text)
    {
        const auto skipPast = [&text] (size_t from, std::string_view end)
        {
            const auto found = text.find (end, from);
            return found == std::string_view::npos ? text.size() : found + end.size();
        };

        auto depth = 0;

        for (auto i = text.find ('<'); i != std::string_view::npos; i = text.find ('<', i))
        {
            const auto rest = text.substr (i);

            if (rest.starts_with ("<!--"))
                i = skipPast (i + 4, "-->");
            else if (rest.starts_with ("<![CDATA["))
                i = skipPast (i + 9, "]]>");
            else if (rest.starts_with ("<!"))
                return false; // a document type or entity declaration
            else if (rest.starts_with ("<?"))
                i = skipPast (i + 2, "?>");
            else if (rest.starts_with ("</"))
            {
                --depth;
                i = skipPast (i + 2, ">");
            }
            else
            {
                // An opening tag; a quoted attribute value may hold '>'.
                auto end = i + 1;
                char quote = 0;

                for (; end < text.size(); ++end)
                {
                    const auto c = text[end];

                    if (quote != 0)
                        quote = c == quote ? 0 : quote;
                    else if (c == '"' || c == '\'')
                        quote = c;
                    else if (c == '>')
                        break;
                }

                if (end < text.size() && text[end - 1] != '/' && ++depth > PluginProcessor::MaxStateDepth)
                    return false;

                i = end;
            }
        }

        return true;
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
    registry->indexParameters();
    addParameter (parameter.release());
}

void PluginProcessor::ParameterRegistry::indexParameters()
{
    ordered.clear();
    ordered.reserve (parameters.size());

    for (const auto& entry : parameters)
        ordered.push_back (entry.second);

    numChangeWords = (ordered.size() + 63) / 64;
    changeFlags = std::make_unique<std::atomic<std::uint64_t>[]> (numChangeWords);

    for (size_t w = 0; w < numChangeWords; ++w)
        changeFlags[w].store (~std::uint64_t {}, std::memory_order_relaxed);

    for (size_t i = 0; i < ordered.size(); ++i)
        ordered[i]->setChangeFlag (this, &changeFlags[i / 64], std::uint64_t { 1 } << (i % 64));
}

void PluginProcessor::addInternalParameter (std::unique_ptr<Parameter>&& parameter)
{
    jassert (parameter != nullptr);

    if (registry->hiddenProcessor == nullptr)
        registry->hiddenProcessor = std::make_unique<DummyAudioProcessor>();

    registry->parameters[juce::Identifier (parameter->getParameterID())] = parameter.get();
    registry->indexParameters();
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
    // Only parameters set since the last dispatch can have moved; they are
    // visited in registry order, as a walk over every entry would.
    auto& r = *registry;

    for (size_t w = 0; w < r.numChangeWords; ++w)
    {
        for (auto bits = r.changeFlags[w].exchange (0, std::memory_order_acquire); bits != 0; bits &= bits - 1)
        {
            const auto i = w * 64 + static_cast<size_t> (std::countr_zero (bits));

            if (i < r.ordered.size())
                r.ordered[i]->dispatchIfChanged();
        }
    }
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

std::unique_ptr<juce::XmlElement> PluginProcessor::parseStateText (const juce::String& text)
{
    if (! holdsOnlyShallowElements (std::string_view (text.toRawUTF8(), text.getNumBytesAsUTF8())))
        return nullptr;

    return juce::parseXML (text);
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes == 0)
        return;

    const auto text = sizeInBytes < 0 ? juce::String::fromUTF8 (static_cast<const char*> (data))
                                      : juce::String::fromUTF8 (static_cast<const char*> (data), sizeInBytes);

    if (const auto root = parseStateText (text))
        applyState (*root);
}

int PluginProcessor::applyState (const juce::XmlElement& state)
{
    int applied = 0;

    for (auto* element : state.getChildIterator())
    {
        // Exactly "param": the framework's own tag test ignores case.
        if (element->getTagName() != "param")
            continue;

        const auto id = element->getStringAttribute (element->hasAttribute ("uid") ? "uid" : "id");
        auto* parameter = id.isNotEmpty() ? findParameter (juce::Identifier (id)) : nullptr;

        if (parameter == nullptr)
            continue;

        const auto value = (float) element->getDoubleAttribute ("val", 0.0);

        // Outside input: a value that is no finite number must never reach an
        // on-change function.
        if (! std::isfinite (value))
            continue;

        parameter->setValue (value);
        parameter->sendValueChangedMessageToListeners (value);
        ++applied;
    }

    return applied;
}

} // namespace kra
