#pragma once

#include "parameters/ModulatorIds.h"

#include <span>

namespace nrl
{
/** The per-voice coordinates of the three vector spaces, before and after
    their transforms, as the editor last read them from the processor.

    A view always holds 16 values, voice 0 first, also for voices beyond the
    current voice count. Its storage lives as long as the editor, but its
    values change in place at every model tick: read them within one
    message-thread callback and do not keep them. Message thread only.
*/
class IVectorSpaceAccess
{
public:
    using View = std::span<const float, MaxVoices>;

    virtual ~IVectorSpaceAccess() = default;

    /** An identifier outside the enumeration reads VectorSpace1X. */
    virtual View readInitial (PolyModulatorId id) = 0;
    virtual View readTransformed (PolyModulatorId id) = 0;
};

} // namespace nrl
