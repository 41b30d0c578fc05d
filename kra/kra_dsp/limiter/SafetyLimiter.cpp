namespace kra::dsp
{
namespace
{
constexpr float ceilingAfterPrepare = 1.9952623f;

// Far above any level the limiter lets through, yet a window of such
// entries at any sample rate still sums to a finite number.
constexpr float largestMeanSquare = 1.0e30f;

float toDecibels (float level) noexcept
{
    return level > 0.0f ? 20.0f * std::log10 (level) : std::numeric_limits<float>::lowest();
}

float finiteOrZero (float x) noexcept
{
    return std::isfinite (x) ? x : 0.0f;
}
} // namespace

void SafetyLimiter::DelayRing::resize (size_t length)
{
    samples.resize (length, 0.0f);
    mask = static_cast<int> (length) - 1;
}

void SafetyLimiter::DelayRing::write (float x) noexcept
{
    samples[static_cast<size_t> (writeIndex & mask)] = x;
    writeIndex = (writeIndex - 1) & mask;
}

SafetyLimiter::SafetyLimiter()
{
    envelope.setParameters (envelopeParameters);
}

void SafetyLimiter::prepare (double newSampleRate)
{
    const auto samplesPerMs = static_cast<float> (newSampleRate / 1000.0);

    // Below 1 kHz the rule gives no entries; one keeps the RMS defined.
    resizeRmsWindow (std::max<size_t> (1, static_cast<size_t> (std::max (0, static_cast<int> (samplesPerMs)) * rmsEntriesPerKilohertz)));

    lookaheadSamples = samplesPerMs * lookaheadMs;

    const auto ringLength = static_cast<size_t> (juce::nextPowerOfTwo (std::max (1, static_cast<int> (newSampleRate))));
    leftRing.resize (ringLength);
    rightRing.resize (ringLength);

    envelope.reset();
    envelope.setSampleRate (newSampleRate);
    envelope.setParameters (envelopeParameters);

    sampleRate = static_cast<float> (newSampleRate);
    gainRampMs = 1.0f;
    gainStep = std::abs (targetGain - currentGain) / (sampleRate * 0.001f * gainRampMs);

    thresholdDb = 0.0f;
    outputCeiling = ceilingAfterPrepare;
}

void SafetyLimiter::resizeRmsWindow (size_t numEntries)
{
    // Keeps the oldest entries, as a queue resized at its back would.
    std::vector<float> resized (numEntries, 0.0f);

    for (size_t i = 0; i < std::min (numEntries, rmsWindow.size()); ++i)
        resized[i] = rmsWindow[(rmsWindowStart + i) % rmsWindow.size()];

    rmsWindow = std::move (resized);
    rmsWindowStart = 0;
    sumRmsWindow();
}

void SafetyLimiter::sumRmsWindow() noexcept
{
    rmsSum = 0.0f;

    for (const auto entry : rmsWindow)
        rmsSum += entry;
}

void SafetyLimiter::updateRms (float left, float right) noexcept
{
    rmsSum -= rmsWindow[rmsWindowStart];
    rmsWindow[rmsWindowStart] = std::min ((left * left + right * right) / 2.0f, largestMeanSquare);
    rmsSum += rmsWindow[rmsWindowStart];
    rmsWindowStart = (rmsWindowStart + 1) % rmsWindow.size();

    // What a loud entry leaves behind in the running sum once it has left
    // the window would bias the level for good; summing afresh once per
    // pass over the window clears it.
    if (rmsWindowStart == 0)
        sumRmsWindow();

    rms = std::sqrt (std::max (rmsSum, 0.0f) / static_cast<float> (rmsWindow.size()));
}

void SafetyLimiter::moveGainTowards (float target) noexcept
{
    if (target != targetGain)
    {
        targetGain = target;
        gainStep = std::abs (target - currentGain) / (sampleRate * 0.001f * gainRampMs);
    }

    if (currentGain < targetGain)
        currentGain = std::min (currentGain + gainStep, targetGain);
    else if (currentGain > targetGain)
        currentGain = std::max (currentGain - gainStep, targetGain);
}

void SafetyLimiter::process (float* left, float* right, int numSamples) noexcept
{
    if (leftRing.samples.empty())
        return;

    const auto wholeDelay = static_cast<int> (lookaheadSamples);
    const auto fraction = lookaheadSamples - static_cast<float> (wholeDelay);

    dispatchKernel ([&] { processPlain (left, right, numSamples, wholeDelay, fraction); },
                    [&] { processSkippingRepeats (left, right, numSamples, wholeDelay, fraction); });
}

/** The reference: both levels and the gain worked out afresh on every sample. */
void SafetyLimiter::processPlain (float* left, float* right, int numSamples, int wholeDelay, float fraction) noexcept
{
    for (int n = 0; n < numSamples; ++n)
    {
        auto frame = takeFrame (left[n], right[n], wholeDelay, fraction);
        rmsDb = toDecibels (rms);
        const auto peakDb = toDecibels (peakOf (frame));
        updateEnvelope ([peakDb] { return peakDb; });

        const auto env = envelope.getNextValue();
        const auto reduction = reductionDb();

        if (reduction > 0.0f)
        {
            lastEnvelope = env;
            lastReduction = reduction;
            lastGain = gainFor (env, reduction);
        }

        giveFrame (frame, reduction, left[n], right[n]);
    }
}

/** The same results with less work: the RMS level only where the window
    moved, the peak only where the comparison reads it, and the gain only
    where the envelope or the reduction changed. */
void SafetyLimiter::processSkippingRepeats (float* left, float* right, int numSamples, int wholeDelay, float fraction) noexcept
{
    for (int n = 0; n < numSamples; ++n)
    {
        auto frame = takeFrame (left[n], right[n], wholeDelay, fraction);
        updateEnvelope ([&frame] { return toDecibels (peakOf (frame)); });

        const auto env = envelope.getNextValue();
        const auto reduction = reductionDb();

        // Held at 1 while the level stays above the threshold, the envelope
        // repeats the last exponent: its power is known.
        if (reduction > 0.0f && (env != lastEnvelope || reduction != lastReduction))
        {
            lastEnvelope = env;
            lastReduction = reduction;
            lastGain = gainFor (env, reduction);
        }

        giveFrame (frame, reduction, left[n], right[n]);
    }
}

SafetyLimiter::Frame SafetyLimiter::takeFrame (float left, float right, int wholeDelay, float fraction) noexcept
{
    // Whatever comes in, rings, window and output stay finite.
    const auto inLeft = finiteOrZero (left);
    const auto inRight = finiteOrZero (right);

    leftRing.write (inLeft);
    rightRing.write (inRight);

    const Frame delayed { (1.0f - fraction) * leftRing.read (wholeDelay - 1) + fraction * leftRing.read (wholeDelay),
                          (1.0f - fraction) * rightRing.read (wholeDelay - 1) + fraction * rightRing.read (wholeDelay) };

    // The RMS level changes only when the window moves.
    if (decimationCounter++ >= 5)
    {
        decimationCounter = 0;
        updateRms (inLeft, inRight);
        rmsDb = toDecibels (rms);
    }

    return delayed;
}

float SafetyLimiter::peakOf (const Frame& frame) noexcept
{
    return std::max (std::abs (frame.left), std::abs (frame.right));
}

// The peak decides only when the RMS level sits exactly on the threshold and
// no attack runs; elsewhere the comparison never reads it.
template <typename PeakDb>
void SafetyLimiter::updateEnvelope (PeakDb&& peakDb) noexcept
{
    if (rmsDb < thresholdDb)
    {
        if (! envelope.isAttackIdle())
            envelope.startRelease();
    }
    else if ((rmsDb > thresholdDb || peakDb() > thresholdDb + peakMarginDb) && envelope.isAttackIdle())
    {
        envelope.startAttack();
    }
}

float SafetyLimiter::reductionDb() const noexcept
{
    const auto over = rmsDb - thresholdDb;
    return over - over / ratio;
}

float SafetyLimiter::gainFor (float env, float reduction) noexcept
{
    return static_cast<float> (juce::jlimit (0.0, 1.0, std::pow (10.0, -static_cast<double> (env) * static_cast<double> (reduction) / 20.0)));
}

void SafetyLimiter::giveFrame (Frame frame, float reduction, float& left, float& right) noexcept
{
    if (reduction > 0.0f)
    {
        moveGainTowards (lastGain);
        frame.left *= currentGain;
        frame.right *= currentGain;
    }
    else
    {
        moveGainTowards (1.0f);
    }

    left = juce::jlimit (-outputCeiling, outputCeiling, frame.left);
    right = juce::jlimit (-outputCeiling, outputCeiling, frame.right);
}

} // namespace kra::dsp
