#pragma once

namespace kra::dsp
{
/** A per-sample processor over one filter design, which it holds publicly so
    that the owner can set type, order, rate and coefficients on it. */
template <typename Design>
class FilterProcessor
{
public:
    virtual ~FilterProcessor() = default;

    /** Audio thread; never allocates. */
    virtual float processSample (float x) = 0;

    Design design;
};

} // namespace kra::dsp
