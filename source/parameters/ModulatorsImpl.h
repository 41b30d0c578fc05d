#pragma once

#include "ModulatorIds.h"

#include <array>
#include <atomic>

namespace nrl
{
template <typename IdType>
struct ModulatorCount;

template <>
struct ModulatorCount<MonoModulatorId>
{
    static constexpr std::size_t value = NumMonoModulators;
};

template <>
struct ModulatorCount<PolyModulatorId>
{
    static constexpr std::size_t value = NumPolyModulators;
};

/** Value tables over one modulator enumeration: one value per identifier,
    indexed by the identifier's value. The atomic table is what the audio
    thread publishes into and the editor's models read from. */
template <typename IdType, typename ValueType, typename AtomicType>
struct ModulatorsImpl
{
    static constexpr std::size_t Size = ModulatorCount<IdType>::value;

    using ValueTable = std::array<ValueType, Size>;
    using AtomicValueTable = std::array<AtomicType, Size>;

    /** The row of an identifier; one outside the table reads row 0. */
    static constexpr std::size_t indexOf (IdType id) noexcept
    {
        const auto index = static_cast<std::size_t> (id);
        return index < Size ? index : 0;
    }
};

using PolyValues = std::array<float, MaxVoices>;
using AtomicPolyValues = std::array<std::atomic<float>, MaxVoices>;

using MonoModulators = ModulatorsImpl<MonoModulatorId, float, std::atomic<float>>;
using PolyModulators = ModulatorsImpl<PolyModulatorId, PolyValues, AtomicPolyValues>;

} // namespace nrl
