#pragma once

#include <vector>

namespace nrl
{
/** One waveshaping kernel for one voice. Audio thread: never allocates. */
class IDistortionType
{
public:
    virtual ~IDistortionType() = default;

    /** Shapes one voice buffer in place; amount and mix are 0 to 1, mix being
        the wet share. */
    virtual void process (std::vector<float>& samples, float amount, float mix) = 0;

protected:
    /** y = x * (1 - mix) + wet(x) * mix for every sample, in order. */
    template <typename WetFunction>
    static void mixInPlace (std::vector<float>& samples, float mix, WetFunction&& wet)
    {
        const auto dry = 1.0f - mix;

        for (auto& x : samples)
            x = x * dry + wet (x) * mix;
    }
};

} // namespace nrl
