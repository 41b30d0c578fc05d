/*
 * Tests the kra::Parameter objects that makeParameter builds from option records, for the bool,
 * choice, float and int kinds. Small factory functions fill a record and return a fresh parameter,
 * and the table tests call them through the Make alias so that no state passes from one case to
 * the next. The tables cover conversion between normalised values and text. The remaining tests
 * cover defaults, step counts, storage of values outside 0..1, and dispatchIfChanged, which hands
 * the real value to onChange.
 */
#include <gtest/gtest.h>
#include <kra_parameters/kra_parameters.h>

namespace
{
using Make = std::function<std::unique_ptr<kra::Parameter>()>;

// The director is local, so the returned parameter outlives the record it was made from.
std::unique_ptr<kra::Parameter> boolParameter()
{
    kra::ParameterDirector director;
    director.addBool ("Switch", false);
    return kra::IParameterCreationHandler::makeParameter (director.boolParameters.front());
}

// The leading spaces belong to the choice names and count in both display and lookup. Three
// choices put the indices at 0, 0.5 and 1 normalised, so default index 1 becomes 0.5.
std::unique_ptr<kra::Parameter> choiceParameter()
{
    kra::ParameterDirector director;
    director.addChoice ("Shape", { " Sine", " Triangle", " Saw" }, 1);
    return kra::IParameterCreationHandler::makeParameter (director.choiceParameters.front());
}

// The range lies far from 0..1, so a test can tell a normalised value from a real one.
std::unique_ptr<kra::Parameter> floatParameter()
{
    kra::ParameterDirector director;
    director.addFloat ("Cutoff", { 20.0f, 20000.0f }, 1000.0f);
    return kra::IParameterCreationHandler::makeParameter (director.floatParameters.front());
}

std::unique_ptr<kra::Parameter> intParameter (kra::OnChangeFunction onChange = {})
{
    kra::IntParameterOptions options;
    options.identifier = "Count";
    options.minimum = 1;
    options.maximum = 16;
    options.defaultValue = 8;
    options.onChange = std::move (onChange);
    return kra::IParameterCreationHandler::makeParameter (options);
}

struct TextCase
{
    // Free text, streamed only into the failure message. Unlike a gtest name it may hold spaces.
    const char* what;
    Make make;
    float normalised;
    int maximumLength;
    const char* expected;
};

class KraParameterText : public testing::TestWithParam<TextCase>
{
};

TEST_P (KraParameterText, ShowsValueAsText)
{
    const auto& c = GetParam();
    EXPECT_EQ (c.make()->getText (c.normalised, c.maximumLength), juce::String (c.expected)) << c.what;
}

// A choice index is the normalised value times 2, rounded: 0.25 gives 0.5 and goes up to 1, while
// 0.2499 gives 0.4998 and stays at 0. A maximum length of 4 leaves three characters. The int
// record prints 0.26 as 0.3, although its real value is 1 + 0.26 * 15 = 4.9.
INSTANTIATE_TEST_SUITE_P (
    Records,
    KraParameterText,
    testing::Values (
        TextCase { "bool at exactly 0.5 is off", boolParameter, 0.5f, 100, "false" },
        TextCase { "bool above 0.5 is on", boolParameter, 0.5001f, 100, "true" },
        TextCase { "bool at 0", boolParameter, 0.0f, 100, "false" },
        TextCase { "choice cut to one less than the maximum", choiceParameter, 0.5f, 4, " Tr" },
        TextCase { "choice with the usual maximum", choiceParameter, 1.0f, 1024, " Saw" },
        TextCase { "choice rounds halves away from zero", choiceParameter, 0.25f, 100, " Triangle" },
        TextCase { "choice below a half step stays", choiceParameter, 0.2499f, 100, " Sine" },
        TextCase { "choice with maximum 1 is empty", choiceParameter, 0.5f, 1, "" },
        TextCase { "choice with maximum 0 is empty", choiceParameter, 0.5f, 0, "" },
        TextCase { "choice of a value that is no number is empty", choiceParameter, std::numeric_limits<float>::quiet_NaN(), 100, "" },
        TextCase { "float shows the normalised value, not the real one", floatParameter, 0.5f, 100, "0.5" },
        TextCase { "float always has one decimal", floatParameter, 1.0f, 100, "1.0" },
        TextCase { "int record shows the normalised value too", [] { return intParameter(); }, 0.26f, 100, "0.3" }));

struct ValueCase
{
    const char* what;
    Make make;
    const char* text;
    float expected;
};

class KraParameterValueForText : public testing::TestWithParam<ValueCase>
{
};

TEST_P (KraParameterValueForText, ReadsTextAsNormalisedValue)
{
    const auto& c = GetParam();
    EXPECT_FLOAT_EQ (c.make()->getValueForText (c.text), c.expected) << c.what;
}

// A found choice returns its index over 2, so index 2 reads as 1.0. Text that matches no choice
// and the unknown bool texts fall back to 0. A float is read from the leading number and returned
// as it stands, even above 1.
INSTANTIATE_TEST_SUITE_P (
    Records,
    KraParameterValueForText,
    testing::Values (
        ValueCase { "bool exactly true", boolParameter, "true", 1.0f },
        ValueCase { "bool capitalised is not true", boolParameter, "True", 0.0f },
        ValueCase { "bool anything else", boolParameter, "1", 0.0f },
        ValueCase { "choice found", choiceParameter, " Saw", 1.0f },
        ValueCase { "choice compares case-sensitively", choiceParameter, " saw", 0.0f },
        ValueCase { "choice unknown gives the first", choiceParameter, "Square", 0.0f },
        ValueCase { "float leading number", floatParameter, "0.75abc", 0.75f },
        ValueCase { "float not clamped", floatParameter, "1.5", 1.5f },
        ValueCase { "float no number", floatParameter, "abc", 0.0f }));

TEST (KraParameter, DefaultIsNormalisedThroughTheRangesSkew)
{
    kra::ParameterDirector director;
    // The fourth range argument is the skew. JUCE raises the linear proportion to that power, so
    // 25 in 0..100 becomes 0.25 to the power 0.5, which is 0.5 normalised.
    auto& options = director.addFloat ("Skewed", { 0.0f, 100.0f, 0.0f, 0.5f }, 25.0f);
    options.name = "Skewed";
    const auto parameter = kra::IParameterCreationHandler::makeParameter (director.floatParameters.front());

    EXPECT_FLOAT_EQ (parameter->getDefaultValue(), 0.5f);
    EXPECT_FLOAT_EQ (parameter->getValue(), 0.5f);
}

TEST (KraParameter, SetValueStoresUnclamped)
{
    const auto parameter = floatParameter();
    parameter->setValue (1.5f);
    EXPECT_FLOAT_EQ (parameter->getValue(), 1.5f);
}

TEST (KraParameter, IntRecordIsContinuousAndDispatchesBetweenIntegers)
{
    // Declared before the parameter, so it is destroyed after the callback that refers to it.
    std::vector<float> received;
    const auto parameter = intParameter ([&] (float v) { received.push_back (v); });

    EXPECT_FALSE (parameter->isDiscrete());
    EXPECT_EQ (parameter->getNumSteps(), juce::AudioProcessor::getDefaultNumParameterSteps());

    // 7.5 in 1..16 is 6.5 / 15, about 0.4333 normalised. It comes back as 7.5, which shows that
    // nothing rounds to a whole number on the way.
    parameter->setValue (parameter->getNormalisableRange().convertTo0to1 (7.5f));
    ASSERT_TRUE (parameter->dispatchIfChanged());
    ASSERT_EQ (received.size(), 1u);
    EXPECT_FLOAT_EQ (received[0], 7.5f);
}

// A bool reports one step and is neither discrete nor boolean to the host, while a choice reports
// one step per entry and is discrete.
TEST (KraParameter, KindsReportTheirStepsAndDiscreteness)
{
    const auto b = boolParameter();
    EXPECT_EQ (b->getNumSteps(), 1);
    EXPECT_FALSE (b->isDiscrete());
    EXPECT_FALSE (b->isBoolean());

    const auto c = choiceParameter();
    EXPECT_EQ (c->getNumSteps(), 3);
    EXPECT_TRUE (c->isDiscrete());
    EXPECT_FLOAT_EQ (c->getDefaultValue(), 0.5f);
}

// The stored 1.5 and -0.5 are limited to 1 and 0 before conversion, so onChange receives the range
// ends 10 and -10. The second call, with nothing set in between, returns false and adds no entry.
TEST (KraParameter, DispatchFiresOnlyOnChangeAndClampsToTheRange)
{
    std::vector<float> received;
    kra::ParameterDirector director;
    auto& options = director.addFloat ("Gain", { -10.0f, 10.0f }, 0.0f);
    // Set on the director's own record through the returned reference, and before makeParameter
    // reads that record.
    options.onChange = [&] (float v) { received.push_back (v); };
    const auto parameter = kra::IParameterCreationHandler::makeParameter (director.floatParameters.front());

    EXPECT_TRUE (parameter->dispatchIfChanged()) << "the first dispatch always fires, even at the default";
    EXPECT_FALSE (parameter->dispatchIfChanged());
    parameter->setValue (1.5f);
    EXPECT_TRUE (parameter->dispatchIfChanged());
    parameter->setValue (-0.5f);
    EXPECT_TRUE (parameter->dispatchIfChanged());

    EXPECT_EQ (received, (std::vector<float> { 0.0f, 10.0f, -10.0f }));
}

} // namespace
