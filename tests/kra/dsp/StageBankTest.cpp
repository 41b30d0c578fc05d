/*
 * Runs groups of filter cascades through one shared StageBank and holds the results, without
 * tolerance, against the same cascades run one at a time through processStages. The helper builds
 * a cascade from a seed, and the test copies it so that both routes start from the same state.
 * Signals are filtered in place, block after block, so stages carry their state and ramps across
 * calls. A second group takes its turn in the bank between blocks, which brings out anything the
 * bank keeps from one call to the next.
 */
#include <gtest/gtest.h>

#include "FilterTestSupport.h"
#include "support/KernelPaths.h"

using kra::dsp::Stage;

namespace
{
constexpr double chainQ = 0.70710677f;

/** A cascade of `stages` Butterworth or allpass stages, at 48 kHz, caught in
    the middle of a glide so that the ramps run while the bank processes. */
std::vector<Stage> glidingCascade (size_t stages, int seed)
{
    juce::Random random (seed);

    // Neighbouring seeds alternate between the two kinds. A group uses seed + c for cascade c, so
    // with seed 1 cascade 0 is Butterworth and cascade 1 is allpass, side by side in one bank.
    if (seed % 2 == 0)
    {
        kra::dsp::AllpassFilter filter;
        filter.setSampleRate (48000.0);
        filter.setNumStages (stages);
        filter.calculateAllpassCoefficients (100.0 + 5000.0 * random.nextDouble(), chainQ);
        filter.setSampleRate (48000.0);
        filter.calculateAllpassCoefficients (100.0 + 5000.0 * random.nextDouble(), chainQ);
        filter_test::run (filter, filter_test::noise (static_cast<size_t> (random.nextInt (300)), 0.5f, seed));
        return filter.getStages();
    }

    kra::dsp::ButterFilter filter;
    filter.setFilterType (static_cast<kra::dsp::CascadedIIRFilter::Type> (random.nextInt (4)));
    filter.setNumStages (stages);
    filter.calculateCoefficients (100.0 + 5000.0 * random.nextDouble(), chainQ);
    // Stages added by setNumStages take a design at once until the sample rate is set again.
    // Without this repeated call the second design would not glide in them.
    filter.setSampleRate (48000.0);
    filter.calculateCoefficients (100.0 + 5000.0 * random.nextDouble(), chainQ);
    auto cascade = filter.getStages();

    // The noise advances a copy of the stages by 0 to 299 samples. A glide lasts 240 samples at 48
    // kHz, so cascades enter the test at different points of their ramps.
    for (const auto x : filter_test::noise (static_cast<size_t> (random.nextInt (300)), 0.5f, seed))
        kra::dsp::processStages (cascade, x);

    return cascade;
}

void expectSameStage (const Stage& actual, const Stage& expected)
{
    EXPECT_EQ (actual.input, expected.input);
    EXPECT_EQ (actual.state1, expected.state1);
    EXPECT_EQ (actual.state2, expected.state2);
    EXPECT_EQ (actual.output, expected.output);

    // Two ramps can agree on the current value while just one of them still has steps to go, so
    // the smoothing flag is compared too.
    for (const auto member : { &kra::dsp::StateVariableCoefficients::g, &kra::dsp::StateVariableCoefficients::damping,
                               &kra::dsp::StateVariableCoefficients::highPassGain, &kra::dsp::StateVariableCoefficients::bandPassGain,
                               &kra::dsp::StateVariableCoefficients::lowPassGain })
    {
        EXPECT_EQ ((actual.coefficients.*member).getCurrentValue(), (expected.coefficients.*member).getCurrentValue());
        EXPECT_EQ ((actual.coefficients.*member).isSmoothing(), (expected.coefficients.*member).isSmoothing());
    }
}

struct BankCase
{
    const char* name;
    std::vector<size_t> stageCounts; // one cascade per entry
};

using kra::dsp::KernelPath;

class StageBankLayout : public testing::TestWithParam<std::tuple<BankCase, KernelPath>>
{
};

// Side by side, every cascade must come out bit for bit as it does alone
// through the plain loop: samples, states and ramps, in blocks of any size.
// Between the case's blocks the same bank runs another group of cascades,
// as the chain's effects share one.
TEST_P (StageBankLayout, MatchesEachCascadeRunAlone)
{
    const auto& [bankCase, path] = GetParam();

    if (! nrl::test::canRun (path))
        GTEST_SKIP() << "no AVX2 on this processor";

    // Built before the path changes and destroyed on every way out, also when a failed ASSERT
    // returns early.
    nrl::test::KernelPathRestorer restorer;
    kra::dsp::setKernelPath (path);

    struct Group
    {
        std::vector<std::vector<Stage>> banked, alone;
        std::vector<std::vector<float>> input, bankedSignals, aloneSignals;
    };

    const auto makeGroup = [] (const std::vector<size_t>& counts, int seed) {
        Group group;

        for (size_t c = 0; c < counts.size(); ++c)
        {
            group.banked.push_back (glidingCascade (counts[c], seed + static_cast<int> (c)));
            // Copied after the history has run, so both sides start from identical states and
            // half-finished ramps.
            group.alone.push_back (group.banked.back());
            // Noise seeds differ between cascades (100, 101, ... for seed 1), so a mix-up of two
            // signals in the bank would show in the samples.
            group.input.push_back (filter_test::noise (2000, 0.7f, 100 * seed + static_cast<int> (c)));
        }

        group.bankedSignals = group.aloneSignals = group.input;
        return group;
    };

    auto tested = makeGroup (bankCase.stageCounts, 1);
    auto other = makeGroup ({ 4, 4, 4 }, 50);
    kra::dsp::StageBank bank;
    juce::Random random (3);

    for (size_t start = 0; start < 2000;)
    {
        // Blocks are 1 to 200 samples long, and the last one is cut so that start ends at exactly
        // 2000.
        const auto length = std::min<size_t> (2000 - start, static_cast<size_t> (1 + random.nextInt (200)));

        for (auto* group : { &tested, &other })
        {
            std::vector<std::vector<Stage>*> cascades;
            std::vector<float*> samples;

            for (size_t c = 0; c < group->banked.size(); ++c)
            {
                cascades.push_back (&group->banked[c]);
                samples.push_back (group->bankedSignals[c].data() + start);

                for (size_t n = start; n < start + length; ++n)
                    group->aloneSignals[c][n] = kra::dsp::processStages (group->alone[c], group->aloneSignals[c][n]);
            }

            bank.process (cascades, samples, length);
        }

        start += length;

        for (size_t c = 0; c < tested.banked.size(); ++c)
        {
            // start has already moved on, so this covers the whole signal up to the end of the
            // block. The ASSERT stops at the first block that differs.
            ASSERT_TRUE (std::equal (tested.bankedSignals[c].begin(), tested.bankedSignals[c].begin() + static_cast<long> (start),
                                     tested.aloneSignals[c].begin()))
                << "cascade " << c << " by sample " << start;

            // The bank must have written states and ramps back to the caller's stages by the end
            // of each process call, not just at the end of the signal.
            for (size_t s = 0; s < tested.alone[c].size(); ++s)
                expectSameStage (tested.banked[c][s], tested.alone[c][s]);
        }
    }

    // Equal to the plain loop, and not by passing the input through.
    for (size_t c = 0; c < tested.banked.size(); ++c)
        EXPECT_EQ (tested.banked[c].empty(), tested.bankedSignals[c] == tested.input[c]) << "cascade " << c;

    EXPECT_EQ (other.bankedSignals, other.aloneSignals);
}

INSTANTIATE_TEST_SUITE_P (StageBank,
                          StageBankLayout,
                          testing::Combine (testing::Values (BankCase { "OneCascade", { 1 } },
                                                             BankCase { "SixteenOfTwo", std::vector<size_t> (16, 2) },
                                                             BankCase { "SevenOfFour", std::vector<size_t> (7, 4) },
                                                             BankCase { "NineOfOne", std::vector<size_t> (9, 1) },
                                                             BankCase { "SomeWithoutStages", { 0, 3, 0, 3, 3 } },
                                                             BankCase { "MixedLengths", { 2, 1, 2, 4, 1 } },
                                                             BankCase { "LongerThanTheBank", { 6, 2, 5 } }),
                                            testing::ValuesIn (nrl::test::optimisedKernelPaths)),
                          [] (const auto& info) {
                              return std::string (std::get<0> (info.param).name) + "_" + nrl::test::kernelPathName (std::get<1> (info.param));
                          });

} // namespace
