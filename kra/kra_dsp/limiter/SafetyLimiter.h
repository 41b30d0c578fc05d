#pragma once

namespace kra::dsp
{
/** Guards a stereo output: a 10 ms lookahead delay, an RMS-driven gain with
    1 ms ramps, and a hard clip at +6 dBFS (1.9952623).

    The gain follows the RMS of the undelayed input over a 60 ms window and an
    envelope triggered by that RMS or by the delayed peak, so a signal whose
    RMS exceeds 0 dBFS is brought back to about 0 dBFS. The output is delayed
    by the lookahead less one sample (479 samples at 48 kHz), which the owner
    reports to the host as latency. Samples that are not finite are read as 0.

    prepare() allocates and runs wherever the host prepares; process() runs on
    the audio thread and never allocates.
*/
class SafetyLimiter
{
public:
    SafetyLimiter();

    /** Sizes the delay rings and RMS window for the rate; ring contents and
        positions are kept. */
    void prepare (double sampleRate);

    /** Processes both channels in place, one sample frame at a time. Does
        nothing before the first prepare(). */
    void process (float* left, float* right, int numSamples) noexcept;

    /** How late the output is, in samples at the prepared rate; 0 before
        the first prepare(). */
    float getDelayInSamples() const noexcept { return std::max (0.0f, lookaheadSamples - 1.0f); }

    /** Entries in the RMS window: 10 per whole kHz of sample rate, at least 1. */
    size_t getRmsWindowSize() const noexcept { return rmsWindow.size(); }
    /** Length of each delay ring, a power of two not below the sample rate. */
    size_t getDelayRingLength() const noexcept { return leftRing.samples.size(); }

private:
    struct DelayRing
    {
        void resize (size_t length);
        /** Stores x as the newest sample. */
        void write (float x) noexcept;
        /** The sample written samplesAgo samples before the newest one. */
        float read (int samplesAgo) const noexcept { return samples[static_cast<size_t> ((writeIndex + 1 + samplesAgo) & mask)]; }

        std::vector<float> samples;
        int mask = 0;
        // Counts downwards and stays masked, so it never overflows.
        int writeIndex = 0;
    };

    void resizeRmsWindow (size_t numEntries);
    void sumRmsWindow() noexcept;
    void updateRms (float left, float right) noexcept;
    void moveGainTowards (float target) noexcept;

    /** One sample frame, delayed. */
    struct Frame
    {
        float left, right;
    };

    void processPlain (float* left, float* right, int numSamples, int wholeDelay, float fraction) noexcept;
    void processSkippingRepeats (float* left, float* right, int numSamples, int wholeDelay, float fraction) noexcept;
    /** Takes an input frame into the rings and the RMS window and gives the
        delayed one. */
    Frame takeFrame (float left, float right, int wholeDelay, float fraction) noexcept;
    static float peakOf (const Frame& frame) noexcept;
    template <typename PeakDb>
    void updateEnvelope (PeakDb&& peakDb) noexcept;
    float reductionDb() const noexcept;
    static float gainFor (float env, float reduction) noexcept;
    /** Applies the gain for the reduction and writes the frame, clipped. */
    void giveFrame (Frame frame, float reduction, float& left, float& right) noexcept;

    // Settings
    float thresholdDb = 3.0f;
    float ratio = 1000.0f;
    float peakMarginDb = 12.0f;
    float lookaheadMs = 10.0f;
    int rmsEntriesPerKilohertz = 10;
    float outputCeiling = 0.0f;
    Adsr::Parameters envelopeParameters { 0.001f, 0.0f, 1.0f, 100.0f };

    // State
    float sampleRate = 0.0f;
    DelayRing leftRing;
    DelayRing rightRing;
    float lookaheadSamples = 0.0f;
    // The window of mean squares, oldest first from rmsWindowStart; a fixed
    // ring so that moving its ends never allocates.
    std::vector<float> rmsWindow;
    size_t rmsWindowStart = 0;
    float rmsSum = 0.0f;
    std::uint64_t decimationCounter = 0;
    float rms = 0.0f;
    float rmsDb = std::numeric_limits<float>::lowest(); // of rms
    // The gain last worked out, and what it was worked out from.
    float lastEnvelope = std::numeric_limits<float>::quiet_NaN();
    float lastReduction = 0.0f;
    float lastGain = 1.0f;
    Adsr envelope;
    float currentGain = 0.0f;
    float targetGain = 0.0f;
    float gainStep = 0.0f;
    float gainRampMs = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SafetyLimiter)
};

} // namespace kra::dsp
