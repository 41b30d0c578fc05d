#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include "parameters/ModulatorIds.h"

namespace nrl
{
/** Cuts one host block into consecutive sections, each a view of the host's
    samples in its first MaxChannels channels with its start position in
    quarter notes (ppq). One splitter is made per block on the audio thread;
    it never allocates (the view refers to the host's samples) and never
    locks. */
class BufferSplitter
{
public:
    /** The chain serves no more channels; the rest stay out of the view,
        whose table of channel pointers would otherwise be allocated from 32
        channels on. */
    static constexpr int MaxChannels = static_cast<int> (nrl::MaxChannels);

    struct Section
    {
        /** Valid until the next getNext call; writing to it writes the host buffer. */
        juce::AudioBuffer<float>* buffer = nullptr;
        double ppqPosition = 0.0;
    };

    /** Lives in the processor across blocks: reads tempo and position from the
        host and keeps a running position for hosts that give none. */
    struct Creator
    {
        void prepare (const juce::dsp::ProcessSpec& spec) noexcept { sampleRate = spec.sampleRate; }
        void setSectionLength (double milliseconds) noexcept { sectionLengthMs = milliseconds; }

        /** Audio thread. The play head may be null; the MIDI plays no part in
            the sections. */
        BufferSplitter create (juce::AudioBuffer<float>& buffer,
                               juce::MidiBuffer& midi,
                               juce::AudioPlayHead* playHead);

        double sampleRate = 0.0;
        /** Quarter notes advanced by every block so far; never reset. */
        double runningPpqPosition = 0.0;
        /** 0 gives one section for the whole block. */
        double sectionLengthMs = 0.0;
    };

    /** sectionLength in samples; 0 gives one section for the whole block. */
    BufferSplitter (juce::AudioBuffer<float>& hostBuffer,
                    double startPpq,
                    double ppqPerSample,
                    int sectionLength) noexcept;

    bool hasNext() const noexcept { return handedOut < hostBuffer.getNumSamples(); }
    /** At least one sample while samples remain. */
    Section getNext() noexcept;

private:
    juce::AudioBuffer<float>& hostBuffer;
    juce::AudioBuffer<float> view;
    double ppqPosition = 0.0;
    double ppqPerSample = 0.0;
    int sectionLength = 0;
    int handedOut = 0;
};

} // namespace nrl
