/*
 * Pans and scales each voice with the values its slot's parameter set stored beforehand.
 * calculateValues must therefore run before process, as gains start at zero and would silence the
 * voices.
 */
#include "BalanceProcessor.h"

#include "parameters/ParameterTextFunctions.h"

namespace nrl
{
void BalanceProcessor::setPanParameters (std::size_t voice, float pan, float gain) noexcept
{
    if (voice >= MaxVoices)
        return;

    pans[voice] = pan;
    gains[voice] = gain;
}

void BalanceProcessor::process (VoiceBuffers& voices)
{
    const auto numVoices = std::min (voices.size(), MaxVoices);

    for (std::size_t v = 0; v < numVoices; ++v)
    {
        const auto p = pans[v];
        const auto c = gains[v] / 0.8f;
        // Only the side panned away from is lowered: pan 0.25 gives channel 0 a level of 0.75 and
        // the others 1, and pan -0.25 the reverse.
        const auto level = channel == 0 ? (p < 0.0f ? 1.0f : 1.0f - std::min (p, 1.0f))
                                        : (p < -1.0f ? 0.0f : std::min (p, 0.0f) + 1.0f);

        for (auto& sample : voices[v])
            sample = (sample * level) * c;
    }
}

BalanceProcessor::Parameters::Parameters (int slot, ParameterDirector& director)
    : pan (director, IEffectProcessor::CreateParameterId (Name, Pan, slot), 0.5f,
           ParameterTextFunctions::percentWithRange (-100.0f, 100.0f),
           ParameterTextFunctions::percentWithRangeFromText (-100.0f, 100.0f)),
      gain (director, IEffectProcessor::CreateParameterId (Name, Gain, slot), 0.8f,
            &ParameterTextFunctions::Percent, &ParameterTextFunctions::PercentFromText)
{
}

void BalanceProcessor::Parameters::calculateValues (const VectorSpaceProcessors& spaces) noexcept
{
    pan.calculateValues (spaces);
    gain.calculateValues (spaces);

    const auto numVoices = std::min (spaces[0].voiceCount, MaxVoices);

    // Doubling and subtracting 1 maps the parameter's 0 to 1 onto -1 to 1, so the default 0.5 is
    // centre and 0.75 becomes 0.5.
    for (auto& processor : processors)
        for (std::size_t v = 0; v < numVoices; ++v)
            processor.setPanParameters (v, pan.values[v] + pan.values[v] - 1.0f, gain.values[v]);
}

} // namespace nrl
