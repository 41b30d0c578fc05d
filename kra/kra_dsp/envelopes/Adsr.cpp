/*
 * Produces an envelope one sample per call by handing over between three curved segments and a
 * held sustain level. startAttack and startRelease set a segment's end points and length and
 * switch the phase states; getNextValue then advances whichever phase is Running and moves attack
 * on to decay and decay on to sustain. Sustain holds until startRelease. The sample rate must be
 * set before a phase starts, since lengths are fixed at that moment.
 */
namespace kra::dsp
{
void Adsr::Segment::start (float from, float to, float lengthInSamples) noexcept
{
    startValue = from;
    endValue = to;
    counter = 0;
    progress = 0.0f;
    length = lengthInSamples;
    value = from;
}

float Adsr::Segment::advance() noexcept
{
    // A zero length gives t = 1, so the segment lands on its end value without a division by zero.
    // The counter rises after use: at length 4, the first calls see t = 0, 0.25, 0.5.
    const auto t = length == 0.0f ? 1.0f : static_cast<float> (counter) / length;
    progress = juce::jlimit (0.0f, 1.0f, curve (t));
    ++counter;
    value = startValue + (endValue - startValue) * progress;
    return value;
}

Adsr::Adsr()
{
    installCurves();
}

void Adsr::setSampleRate (double sampleRate)
{
    for (auto* segment : { &attack, &decay, &release })
    {
        segment->sampleRateReciprocal = static_cast<float> (1.0 / sampleRate);
        segment->samplesPerMs = static_cast<float> (sampleRate / 1000.0);
    }

    installCurves();
}

void Adsr::installCurves()
{
    // Rises fast at first: a quarter of the way through, the progress is already 0.5.
    attack.curve = [] (float t) { return std::sqrt (t); };
    decay.curve = [] (float t) { return t * t; };
    release.curve = [] (float t) { return t * t; };
}

void Adsr::reset() noexcept
{
    attackState = decayState = sustainState = releaseState = PhaseState::Idle;

    for (auto* segment : { &attack, &decay, &release })
    {
        segment->counter = 0;
        segment->progress = 0.0f;
    }
}

void Adsr::startAttack() noexcept
{
    // Starting from the last release value lets a retrigger during the release rise without a
    // jump.
    attack.start (release.value, 1.0f, parameters.attackMs * attack.samplesPerMs);
    attackState = PhaseState::Running;
    decayState = sustainState = releaseState = PhaseState::Idle;
}

void Adsr::startRelease() noexcept
{
    // Done persists through decay and sustain, so it tells which segment holds the latest level.
    // Read it before the states are cleared below.
    const auto present = attackState == PhaseState::Done ? decay.value : attack.value;
    release.start (present, 0.0f, parameters.releaseMs * release.samplesPerMs);
    attackState = decayState = sustainState = PhaseState::Idle;
    releaseState = PhaseState::Running;
}

float Adsr::getNextValue() noexcept
{
    if (attackState == PhaseState::Running)
    {
        if (attack.isComplete())
        {
            attackState = PhaseState::Done;
            decay.start (1.0f, parameters.sustainLevel, parameters.decayMs * decay.samplesPerMs);
            decayState = PhaseState::Running;
            // Returning decay's first sample here keeps the handover within one call.
            return decay.advance();
        }

        return attack.advance();
    }

    if (decayState == PhaseState::Running)
    {
        if (decay.isComplete())
        {
            decayState = PhaseState::Done;
            sustainState = PhaseState::Running;
            return parameters.sustainLevel;
        }

        return decay.advance();
    }

    if (sustainState == PhaseState::Running)
        return parameters.sustainLevel;

    if (releaseState == PhaseState::Running)
    {
        if (release.isComplete())
        {
            releaseState = PhaseState::Done;
            return 0.0f;
        }

        return release.advance();
    }

    return 0.0f;
}

} // namespace kra::dsp
