#include "dsp/BufferSplitter.h"

#include "dsp/modulation/TempoSyncUtility.h"

namespace nrl
{
namespace
{
int sectionLengthInSamples (double milliseconds, double sampleRate) noexcept
{
    if (juce::approximatelyEqual (milliseconds, 0.0))
        return 0;

    const auto samples = milliseconds / 1000.0 * sampleRate;

    // Sections shorter than one sample (or a length that is not a number)
    // would never finish the block; lengths beyond int are the whole block.
    if (! (samples >= 1.0))
        return 1;

    if (samples >= (double) std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();

    return (int) samples;
}
double finiteOr (const juce::Optional<double>& value, double fallback) noexcept
{
    return value.hasValue() && std::isfinite (*value) ? *value : fallback;
}
} // namespace

BufferSplitter BufferSplitter::Creator::create (juce::AudioBuffer<float>& buffer,
                                                juce::MidiBuffer& midi,
                                                juce::AudioPlayHead* playHead)
{
    juce::ignoreUnused (midi);

    const auto position = playHead != nullptr ? playHead->getPosition()
                                              : juce::Optional<juce::AudioPlayHead::PositionInfo>();

    auto ppqPerSample = 0.0;

    // Without a sample rate (before prepare) no time passes, so the running
    // position never turns infinite. A tempo or position that is not finite
    // counts as none.
    if (position.hasValue() && sampleRate > 0.0)
        ppqPerSample = TempoSyncUtility::PpqPerSample (finiteOr (position->getBpm(), 120.0), sampleRate);

    if (const auto advanced = runningPpqPosition + buffer.getNumSamples() * ppqPerSample; std::isfinite (advanced))
        runningPpqPosition = advanced;
    else
        ppqPerSample = 0.0;

    auto startPpq = 0.0;

    if (position.hasValue())
        startPpq = finiteOr (position->getPpqPosition(), runningPpqPosition);

    return { buffer, startPpq, ppqPerSample, sectionLengthInSamples (sectionLengthMs, sampleRate) };
}

BufferSplitter::BufferSplitter (juce::AudioBuffer<float>& hostBufferToSplit,
                                double startPpq,
                                double ppqPerSampleToUse,
                                int sectionLengthToUse) noexcept
    : hostBuffer (hostBufferToSplit),
      ppqPosition (startPpq),
      ppqPerSample (ppqPerSampleToUse),
      sectionLength (sectionLengthToUse)
{
}

BufferSplitter::Section BufferSplitter::getNext() noexcept
{
    const auto remaining = hostBuffer.getNumSamples() - handedOut;
    auto count = remaining;

    if (sectionLength != 0)
        count = std::min (remaining, std::max (sectionLength, 1));

    count = std::max (count, 0);

    const auto numChannels = std::min (hostBuffer.getNumChannels(), MaxChannels);
    view.setDataToReferTo (hostBuffer.getArrayOfWritePointers(), numChannels, handedOut, count);

    const Section section { &view, ppqPosition };

    handedOut += count;
    ppqPosition += count * ppqPerSample;

    return section;
}

} // namespace nrl
