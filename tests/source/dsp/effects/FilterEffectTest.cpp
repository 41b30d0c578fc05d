/*
 * Compares the filter and allpass effects with plain voice filters, mostly bit for bit. Scripts of
 * parameter changes, calculations and noise blocks are played on an effect slot and, step by step,
 * on reference filters that are designed anew at every calculation; a redesign the effect leaves
 * out must therefore not change a sample. A new cutoff takes hold at the next calculateValues, so
 * that call has to come between the change and process. Further tests check the cutoff ends, stage
 * counts, slopes, level and how instances join the view.
 */
#include <gtest/gtest.h>

#include "EffectSlotHarness.h"
#include "dsp/effects/AllpassProcessor.h"
#include "dsp/effects/FilterProcessor.h"
#include "parameters/Frequency.h"
#include "support/TestSignals.h"

namespace
{
using kra::dsp::CascadedIIRFilter;
using nrl::AllpassProcessor;
using nrl::FilterProcessor;
using VoiceBuffers = nrl::IEffectProcessor::VoiceBuffers;

// The effect has to be designed with this same float: a double 1 / sqrt(2) could change the last
// bits of the coefficients and break the exact comparisons.
constexpr double q = 0.70710677f;

// The voice filters of one slot driven straight, as the chain's parameters
// describe them: every calculateValues designs every voice anew.
struct FilterTraits
{
    using Processor = FilterProcessor;
    using Reference = kra::dsp::StateVariableFilterProcessor<kra::dsp::ButterFilter>;
    static constexpr const char* prefix = "Filter";

    static void setSampleRate (Reference& r, double sampleRate) { r.design.setSampleRate (sampleRate); }
    static void setType (Reference& r, float value) { r.design.setFilterType (static_cast<CascadedIIRFilter::Type> (static_cast<int> (value))); }
    // Choice 0 means one stage, so the value is shifted by one.
    static void setOrder (Reference& r, float value) { r.design.setNumStages (static_cast<std::size_t> (value) + 1); }
    static void design (Reference& r, double frequency) { r.design.calculateCoefficients (frequency, q); }
    static float process (Reference& r, float x) { return r.processSample (x); }
};

// Offers the same static functions as FilterTraits, so playScript works for both effects; only the
// calls into the reference filter differ.
struct AllpassTraits
{
    using Processor = AllpassProcessor;
    using Reference = kra::dsp::AllpassFilter;
    static constexpr const char* prefix = "Allpass";

    static void setSampleRate (Reference& r, double sampleRate) { r.setSampleRate (sampleRate); }
    // The allpass scripts hold no Type step; the empty function is there so that playScript
    // compiles.
    static void setType (Reference&, float) {}
    static void setOrder (Reference& r, float value) { r.setNumStages (static_cast<std::size_t> (value) + 1); }
    static void design (Reference& r, double frequency) { r.calculateAllpassCoefficients (frequency, q); }
    static float process (Reference& r, float x) { return r.processSample (x); }
};

enum class Op
{
    Type,
    Order,
    SampleRate,
    Cutoff,
    Amount,
    Calculate,
    Process
};

struct Step
{
    Op op;
    // Calculate and Process ignore the value, so scripts leave it out.
    double value = 0.0;
};

struct ScriptCase
{
    // Becomes part of the test name, so it has to be unique within its list and made of letters
    // and digits.
    const char* name;
    std::size_t voices;
    std::vector<Step> steps;
};

/** Plays the script on a slot of the effect and on reference voice filters,
    and expects every processed block to match bit for bit. */
template <typename Traits>
void playScript (const ScriptCase& c)
{
    constexpr std::size_t viewSize = 2;
    constexpr double initialRate = 48000.0;

    nrl::test::EffectSlot<typename Traits::Processor> slot;
    slot.prepare (viewSize, initialRate);
    slot.setVoices (c.voices);

    // One filter per instance and voice, since each keeps its own state for the whole script.
    // Settings go to all MaxVoices of them, while designs and samples go only to the voices in
    // use.
    std::array<std::array<typename Traits::Reference, nrl::MaxVoices>, viewSize> references;
    for (auto& processor : references)
        for (auto& voice : processor)
            Traits::setSampleRate (voice, initialRate);

    const juce::String prefix (Traits::prefix);
    // Mirrors the cutoff parameter and its modulation amount. Each script sets Cutoff before its
    // first Calculate; the amount stays 0 until an Amount step.
    float base = 1.0f, amount = 0.0f;
    // Counts up per voice, instance and block, so samples swapped between voices or instances
    // would not match.
    std::uint32_t seed = 1;

    for (const auto& step : c.steps)
    {
        const auto value = static_cast<float> (step.value);

        switch (step.op)
        {
            case Op::Type:
                slot.set (prefix + "Type0_Effect", value);
                for (auto& processor : references)
                    for (auto& voice : processor)
                        Traits::setType (voice, value);
                break;
            case Op::Order:
                slot.set (prefix + "Order0_Effect", value);
                for (auto& processor : references)
                    for (auto& voice : processor)
                        Traits::setOrder (voice, value);
                break;
            case Op::SampleRate:
                // All instances get the rate, those outside the view as well, just as in prepare.
                // The coefficients follow at the next Calculate, which the scripts place before
                // the next Process.
                for (auto& processor : slot.processors)
                    processor.setSampleRate (step.value);
                for (auto& processor : references)
                    for (auto& voice : processor)
                        Traits::setSampleRate (voice, step.value);
                break;
            case Op::Cutoff:
                slot.set (prefix + "Cutoff0_Effect", base = value);
                break;
            case Op::Amount:
                slot.set (prefix + "Cutoff0_Effect_VectorSpace1X", amount = value);
                break;
            case Op::Calculate:
                slot.parameters.calculateValues (slot.spaces);
                for (auto& processor : references)
                    for (std::size_t v = 0; v < c.voices; ++v)
                    {
                        // Voice v sits at x = -1 + 2v / 15. With base 0.5 and amount 0.4, voice 0
                        // gets 0.1 and voice 15 gets 0.9. The sum is formed in float, since
                        // another precision could change the last bits of the coefficients.
                        const auto normalised = juce::jlimit (0.0f, 1.0f, base + amount * slot.spaces[0].transformed.getX()[v]);
                        Traits::design (processor[v], nrl::Frequency::FrequencyFromParameterValue (normalised));
                    }
                break;
            case Op::Process:
                for (std::size_t p = 0; p < viewSize; ++p)
                {
                    VoiceBuffers voices;
                    for (std::size_t v = 0; v < c.voices; ++v)
                        voices.push_back (nrl::test::noise (700, 0.5f, seed++));

                    // The reference needs the raw noise, which process overwrites in place.
                    auto expected = voices;
                    slot.processors[p].process (voices);

                    for (std::size_t v = 0; v < c.voices; ++v)
                    {
                        // The reference runs sample by sample and keeps its state between Process
                        // steps, so the effect has to carry its own state across blocks in the
                        // same way.
                        for (auto& x : expected[v])
                            x = Traits::process (references[p][v], x);

                        ASSERT_EQ (voices[v], expected[v]) << "processor " << p << ", voice " << v;
                    }
                }
                break;
        }
    }
}

// A second Calculate with nothing changed in between must leave the filters as a fresh design
// would. Two Process steps in a row check the state carried across blocks, and going from order 1
// back to 0 checks that the second stage drops out.
const std::vector<ScriptCase> filterScripts = {
    { "DefaultsThenGlide", 8, { { Op::Type, 0 }, { Op::Order, 0 }, { Op::Cutoff, 1.0 }, { Op::Calculate }, { Op::Process },
                                { Op::Cutoff, 0.3 }, { Op::Calculate }, { Op::Calculate }, { Op::Process }, { Op::Process } } },
    { "SpreadBandPass24dB", 16, { { Op::Type, 2 }, { Op::Order, 1 }, { Op::Cutoff, 0.5 }, { Op::Amount, 0.4 }, { Op::Calculate }, { Op::Process },
                                  { Op::Amount, -0.4 }, { Op::Calculate }, { Op::Calculate }, { Op::Process }, { Op::Process } } },
    { "TypeChangeRedesigns", 4, { { Op::Type, 0 }, { Op::Order, 0 }, { Op::Cutoff, 0.4 }, { Op::Calculate }, { Op::Process },
                                  { Op::Type, 1 }, { Op::Calculate }, { Op::Process }, { Op::Type, 3 }, { Op::Calculate }, { Op::Process } } },
    { "OrderChangeRedesigns", 3, { { Op::Type, 3 }, { Op::Order, 0 }, { Op::Cutoff, 0.6 }, { Op::Calculate }, { Op::Process },
                                   { Op::Order, 1 }, { Op::Calculate }, { Op::Process }, { Op::Order, 0 }, { Op::Calculate }, { Op::Process } } },
    { "SampleRateRedesigns", 5, { { Op::Type, 1 }, { Op::Order, 1 }, { Op::Cutoff, 0.5 }, { Op::Calculate }, { Op::Process },
                                  { Op::SampleRate, 96000.0 }, { Op::Calculate }, { Op::Process }, { Op::SampleRate, 22050.0 }, { Op::Calculate }, { Op::Process } } },
    { "CutoffEnds", 2, { { Op::Type, 0 }, { Op::Order, 1 }, { Op::Cutoff, 0.0 }, { Op::Calculate }, { Op::Process },
                         { Op::Cutoff, 1.0 }, { Op::Calculate }, { Op::Calculate }, { Op::Process } } },
};

// Amount 0.5 on base 0.5 spreads the voices over the full range, 0 to 1. The last script processes
// once before any Order step, so slot and reference both run with the stage count they were built
// with.
const std::vector<ScriptCase> allpassScripts = {
    { "OneStageGlide", 8, { { Op::Order, 0 }, { Op::Cutoff, 1.0 }, { Op::Calculate }, { Op::Process },
                            { Op::Cutoff, 0.2 }, { Op::Calculate }, { Op::Calculate }, { Op::Process }, { Op::Process } } },
    { "FourStagesSpread", 16, { { Op::Order, 3 }, { Op::Cutoff, 0.5 }, { Op::Amount, 0.5 }, { Op::Calculate }, { Op::Process },
                                { Op::Amount, -0.3 }, { Op::Calculate }, { Op::Process } } },
    { "OrderChangesRedesign", 4, { { Op::Order, 1 }, { Op::Cutoff, 0.4 }, { Op::Calculate }, { Op::Process },
                                   { Op::Order, 2 }, { Op::Calculate }, { Op::Process }, { Op::Order, 0 }, { Op::Calculate }, { Op::Process } } },
    { "SampleRateRedesigns", 3, { { Op::Order, 1 }, { Op::Cutoff, 0.7 }, { Op::Calculate }, { Op::Process },
                                  { Op::SampleRate, 44100.0 }, { Op::Calculate }, { Op::Process } } },
    { "BeforeAnyOrderPassesUnchanged", 4, { { Op::Cutoff, 0.5 }, { Op::Calculate }, { Op::Process }, { Op::Order, 0 }, { Op::Calculate }, { Op::Process } } },
};

std::string scriptName (const testing::TestParamInfo<ScriptCase>& info)
{
    return info.param.name;
}

class FilterEffectScript : public testing::TestWithParam<ScriptCase>
{
};

TEST_P (FilterEffectScript, MatchesItsVoiceFiltersDesignedOnEveryCalculation)
{
    playScript<FilterTraits> (GetParam());
}

INSTANTIATE_TEST_SUITE_P (FilterEffect, FilterEffectScript, testing::ValuesIn (filterScripts), scriptName);

// SampleRateRedesigns is a name in both script lists; separate suites keep the full test names
// apart.
class AllpassEffectScript : public testing::TestWithParam<ScriptCase>
{
};

TEST_P (AllpassEffectScript, MatchesItsVoiceFiltersDesignedOnEveryCalculation)
{
    playScript<AllpassTraits> (GetParam());
}

INSTANTIATE_TEST_SUITE_P (AllpassEffect, AllpassEffectScript, testing::ValuesIn (allpassScripts), scriptName);

// The ends of the cutoff range are exactly 20 Hz and 20 kHz.
TEST (FilterEffectCutoff, EndsOfTheRangeAreTwentyHertzAndTwentyKilohertz)
{
    for (const auto& [value, hertz] : { std::pair { 0.0f, 20.0 }, std::pair { 1.0f, 20000.0 } })
    {
        FilterProcessor filter;
        filter.setSampleRate (48000.0);
        // Goes straight to voice 0 with a normalised cutoff, while the reference below takes
        // hertz, so a mapping that misses 20 or 20000 by a rounding error can show in the exact
        // comparison.
        filter.calculateFilterCoefficients (0, value, 0.70710677f);

        kra::dsp::ButterFilter butter;
        butter.setSampleRate (48000.0);
        butter.calculateCoefficients (hertz, q);
        EXPECT_EQ (filter.getVoiceFilter (0).design.getStages()[0].denominator, butter.getStages()[0].denominator) << hertz;

        AllpassProcessor allpass;
        allpass.setSampleRate (48000.0);
        // Gives the allpass its stage first: without one there would be no stage 0 to read below.
        allpass.setOrder (1);
        allpass.calculateFilterCoefficients (0, value, 0.70710677f);

        kra::dsp::AllpassFilter section;
        section.setSampleRate (48000.0);
        section.setNumStages (1);
        section.calculateAllpassCoefficients (hertz, q);
        EXPECT_EQ (allpass.getVoiceFilter (0).getStages()[0].denominator, section.getStages()[0].denominator) << hertz;
    }
}

TEST (FilterEffectOrder, ChoicesSelectOneOrTwoStages)
{
    nrl::test::EffectSlot<FilterProcessor> slot;
    slot.prepare (3, 48000.0);

    // Returning to 0 checks that a stage is also taken away.
    for (const auto& [value, stages] : { std::pair { 0.0f, 1u }, std::pair { 1.0f, 2u }, std::pair { 0.0f, 1u } })
    {
        slot.set ("FilterOrder0_Effect", value);

        for (const auto& processor : slot.processors)
            EXPECT_EQ (processor.getVoiceFilter (15).design.getStages().size(), stages) << value;
    }
}

// Tones an octave apart well above a low-pass cutoff: 24 dB/octave makes the slope
// past the cutoff twice as steep as 12 dB/octave.
TEST (FilterEffectOrder, TwentyFourDecibelsFallsTwiceAsSteeply)
{
    std::array<double, 2> attenuation {};

    for (const auto order : { 0, 1 })
    {
        nrl::test::EffectSlot<FilterProcessor> slot;
        slot.prepare (1, 48000.0);
        slot.setVoices (1);
        slot.set ("FilterOrder0_Effect", static_cast<float> (order));
        slot.set ("FilterCutoff0_Effect", 0.3f);
        // Voice 0 starts at x = -1; 0 keeps its cutoff at the base value whatever the amount.
        slot.spaces[0].transformed.getX()[0] = 0.0f;
        slot.parameters.calculateValues (slot.spaces);

        const auto cutoff = nrl::Frequency::FrequencyFromParameterValue (0.3f);
        const auto levelAt = [&] (double frequency) {
            VoiceBuffers voices { nrl::test::sine (48000, frequency, 48000.0) };
            slot.processors[0].process (voices);
            return nrl::test::rms (voices[0], 24000);
        };

        // Far above the cutoff one second-order stage falls with the square of the frequency, so
        // an octave costs 20 * log10(4) = 12.04 dB and two stages cost 24.08 dB. The tones lie two
        // and three octaves up, where the slope is close to that but not equal, hence the
        // tolerances.
        attenuation[static_cast<std::size_t> (order)] = 20.0 * std::log10 (levelAt (4.0 * cutoff) / levelAt (8.0 * cutoff));
    }

    EXPECT_NEAR (attenuation[0], 12.0, 1.5);
    EXPECT_NEAR (attenuation[1], 24.0, 2.5);
}

class AllpassEffectLevel : public testing::TestWithParam<int>
{
};

TEST_P (AllpassEffectLevel, SteadySineKeepsItsLevelThroughAnyOrder)
{
    nrl::test::EffectSlot<AllpassProcessor> slot;
    slot.prepare (1, 48000.0);
    slot.setVoices (16);
    slot.set ("AllpassOrder0_Effect", static_cast<float> (GetParam()));
    slot.set ("AllpassCutoff0_Effect", 0.4f);
    // With base 0.4 the voices span 0.4 - 0.5 = -0.1, limited to 0, up to 0.9, so the level is
    // checked over a wide spread of cutoffs.
    slot.set ("AllpassCutoff0_Effect_VectorSpace1X", 0.5f);
    slot.parameters.calculateValues (slot.spaces);

    // An allpass without stages would keep the level too, so the stage count is checked first.
    EXPECT_EQ (slot.processors[0].getVoiceFilter (0).getStages().size(), static_cast<std::size_t> (GetParam() + 1));

    for (const auto frequency : { 60.0, 700.0, 3000.0, 12000.0 })
    {
        const auto input = nrl::test::sine (24000, frequency, 48000.0, 0.5f);
        VoiceBuffers voices (16, input);
        slot.processors[0].process (voices);

        for (std::size_t v = 0; v < voices.size(); ++v)
            EXPECT_NEAR (nrl::test::rms (voices[v], 12000) / nrl::test::rms (input, 12000), 1.0, 2.0e-3) << frequency << " Hz, voice " << v;
    }
}

INSTANTIATE_TEST_SUITE_P (AllpassEffect, AllpassEffectLevel, testing::Values (0, 1, 2, 3));

// On-change functions reach only the slot's view; instances that join it
// with a later prepare take the slot's type and order, and an allpass that
// never got stages leaves its voices alone.
TEST (FilterEffectView, InstancesJoiningTheViewTakeTheSlotsSettings)
{
    nrl::test::EffectSlot<FilterProcessor> filters;
    filters.prepare (1, 48000.0);
    filters.set ("FilterType0_Effect", 1.0f);
    filters.set ("FilterOrder0_Effect", 1.0f);
    // Outside the view of one instance, the second has not seen the order change and still has its
    // single stage.
    EXPECT_EQ (filters.processors[1].getVoiceFilter (0).design.getStages().size(), 1u);

    filters.prepare (2, 48000.0);
    filters.setVoices (1);
    // The joined instance has the type and order but needs coefficients calculated for them before
    // it can match.
    filters.parameters.calculateValues (filters.spaces);

    std::array<std::vector<float>, 2> outputs;
    for (std::size_t p = 0; p < 2; ++p)
    {
        // Both get the same noise and neither has processed before, so equal settings must give
        // equal output to the bit.
        VoiceBuffers voices { nrl::test::noise (2000) };
        filters.processors[p].process (voices);
        outputs[p] = voices[0];
    }
    EXPECT_EQ (outputs[1], outputs[0]);

    nrl::test::EffectSlot<AllpassProcessor> allpasses;
    allpasses.prepare (1, 48000.0);
    allpasses.setVoices (16);
    allpasses.set ("AllpassOrder0_Effect", 3.0f);
    allpasses.parameters.calculateValues (allpasses.spaces);

    const VoiceBuffers input (16, nrl::test::noise (1000));
    auto outside = input;
    // Instance 2 is outside the view and got no stages from the order change above.
    allpasses.processors[2].process (outside);
    EXPECT_EQ (outside, input);

    allpasses.prepare (3, 48000.0);
    // The second prepare alone hands over the order, with no calculation in between.
    EXPECT_EQ (allpasses.processors[2].getVoiceFilter (7).getStages().size(), 4u);
}

} // namespace
