#pragma once

#include "EnumNames.h"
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
    static_assert (EnumNames<IdType>::count == Size, "every modulator needs exactly one row");

    /** One entry of the name table. The names are the enumerator names and
        serve verbatim as modulation assignments in parameter identifiers. */
    struct IdName
    {
        IdType id;
        std::size_t length;
        const char* name; // null-terminated, static storage
    };

    using IdNameArray = std::array<IdName, Size>;

    /** Every identifier in value order with its name. */
    static constexpr IdNameArray IdNames = []
    {
        IdNameArray table {};

        for (std::size_t i = 0; i < Size; ++i)
            table[i] = { EnumNames<IdType>::values[i], EnumNames<IdType>::names[i].size(), EnumNames<IdType>::names[i].data() };

        return table;
    }();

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
