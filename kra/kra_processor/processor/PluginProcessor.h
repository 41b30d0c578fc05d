#pragma once

namespace kra
{
class DummyAudioProcessor;

/** Processor base: owns the registry of every parameter (host-visible and
    hidden), dispatches changed values to their on-change functions once per
    block, and saves and restores all values as the state XML.

    Parameters are registered during construction only, so the audio thread
    reads the registry without a lock.
*/
class PluginProcessor : public juce::AudioProcessor
{
public:
    explicit PluginProcessor (const BusesProperties& layout);
    ~PluginProcessor() override;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool hasEditor() const override { return true; }
    int getNumPrograms() override { return 0; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return "null"; }
    void changeProgramName (int, const juce::String&) override {}

    /** Appends the state XML's UTF-8 bytes to whatever the block holds. */
    void getStateInformation (juce::MemoryBlock& destData) override;
    /** Applies the values of a state XML; text that does not parse changes nothing. */
    void setStateInformation (const void* data, int sizeInBytes) override;
    /** Applies the values of a parsed state; returns how many parameters it
        set (elements naming no parameter or holding no finite value are
        skipped). */
    int applyState (const juce::XmlElement& state);

    /** Registers the parameter and hands it to this processor's parameter list. */
    void addExternalParameter (std::unique_ptr<Parameter>&& parameter);
    /** Registers the parameter here but lets the hidden processor own it, so
        the host never lists it. */
    void addInternalParameter (std::unique_ptr<Parameter>&& parameter);

    /** Every registered identifier, sorted by its text. */
    std::vector<juce::Identifier> getParameterIdList() const;
    /** The registered parameter, or nullptr. */
    Parameter* findParameter (const juce::Identifier& identifier) const;

    /** Audio thread, first thing in every block: calls the on-change function
        of every parameter whose value moved since its last dispatch. Never
        allocates or locks. */
    void dispatchParameterChanges();

    /** Parses a state or preset text, or another small XML file such as the
        settings; nullptr for text that is not XML and for what none of them
        contains: a document type declaration (entities
        can recurse) or elements nested deeper than MaxStateDepth (the
        parser recurses once per level). */
    static std::unique_ptr<juce::XmlElement> parseStateText (const juce::String& text);

    /** A state is two levels deep; this leaves room and stays far from what
        exhausts a stack. */
    static constexpr int MaxStateDepth = 16;

    /** The state XML text for the current values. */
    juce::String createStateText() const;

    struct IdentifierTextOrder
    {
        bool operator() (const juce::Identifier& a, const juce::Identifier& b) const
        {
            return a.toString().compare (b.toString()) < 0;
        }
    };

    using ParameterMap = std::map<juce::Identifier, Parameter*, IdentifierTextOrder>;

private:
    struct ParameterRegistry
    {
        ~ParameterRegistry();

        /** Lists the parameters in registry order and gives each the bit
            of its position in the change flags, all set, so that the next
            dispatch visits every one. Construction only. */
        void indexParameters();

        ParameterMap parameters;
        std::unique_ptr<DummyAudioProcessor> hiddenProcessor;
        std::vector<Parameter*> ordered; // the map's values, in its order
        // Bit i of word i / 64 is set when ordered[i] has been set since the
        // last dispatch; hidden parameters keep their bit in the registry
        // that entered them first.
        std::unique_ptr<std::atomic<std::uint64_t>[]> changeFlags;
        size_t numChangeWords = 0;
    };

    void dispatchRegistry();

    std::unique_ptr<ParameterRegistry> registry;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};

} // namespace kra
