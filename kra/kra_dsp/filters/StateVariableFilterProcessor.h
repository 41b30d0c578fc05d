#pragma once

namespace kra::dsp
{
/** Runs samples through the design's stages in state-variable form. */
template <typename Design>
class StateVariableFilterProcessor final : public FilterProcessor<Design>
{
public:
    float processSample (float x) override
    {
        return processStages (this->design.getStages(), x);
    }
};

} // namespace kra::dsp
