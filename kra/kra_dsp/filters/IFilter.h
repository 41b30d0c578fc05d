#pragma once

namespace kra::dsp
{
/** Abstract base of the cascaded filter designs. */
class IFilter
{
public:
    virtual ~IFilter() = default;
};

} // namespace kra::dsp
