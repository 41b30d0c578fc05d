#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace nrl
{
/** The enumerator names of an enumeration, in value order, known at compile
    time. The compiler's text of a function signature names each enumerator
    that a non-type template argument holds; a value that names no enumerator
    prints as a cast and is skipped.

    Values 0 to MaxValue - 1 are probed, which covers every enumeration of this
    program. Names are the bare enumerator names (no scope), each followed by a
    null character in storage that lives for the whole program.
*/
template <typename Enum>
class EnumNames
{
    static_assert (std::is_enum_v<Enum>, "EnumNames needs an enumeration type");

public:
    static constexpr int MaxValue = 64;

    /** The name of one value, or an empty view for a value that names no
        enumerator. */
    static constexpr std::string_view nameOf (Enum value) noexcept
    {
        for (std::size_t i = 0; i < count; ++i)
            if (values[i] == value)
                return names[i];

        return {};
    }

private:
    template <Enum Value>
    static constexpr std::string_view signature() noexcept
    {
#if defined(__clang__) || defined(__GNUC__)
        return __PRETTY_FUNCTION__;
#else
    #error "EnumNames needs a compiler that names enumerators in __PRETTY_FUNCTION__"
#endif
    }

    static constexpr bool isIdentifierCharacter (char c) noexcept
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }

    /** Both compilers write the argument as "Value = <text>" followed by ';',
        ',' or ']'; an enumerator is "scope::Name", any other value "(type)n". */
    template <Enum Value>
    static constexpr std::string_view probe() noexcept
    {
        constexpr std::string_view text = signature<Value>();
        constexpr std::string_view marker = "Value = ";

        const auto start = text.find (marker);

        if (start == std::string_view::npos)
            return {};

        auto argument = text.substr (start + marker.size());
        argument = argument.substr (0, argument.find_first_of (";,]"));

        // A cast ends in the number after its closing parenthesis; an
        // anonymous scope, "(anonymous namespace)::", is followed by a name.
        const auto closing = argument.rfind (')');

        if (argument.empty() || (closing != std::string_view::npos && argument.find (':', closing) == std::string_view::npos))
            return {};

        const auto lastColon = argument.rfind (':');
        const auto name = lastColon == std::string_view::npos ? argument : argument.substr (lastColon + 1);

        if (name.empty() || (name.front() >= '0' && name.front() <= '9'))
            return {};

        for (auto c : name)
            if (! isIdentifierCharacter (c))
                return {};

        return name;
    }

    template <std::size_t... Is>
    static constexpr auto probeAll (std::index_sequence<Is...>) noexcept
    {
        return std::array<std::string_view, sizeof...(Is)> { probe<static_cast<Enum> (Is)>()... };
    }

    static constexpr auto probed = probeAll (std::make_index_sequence<MaxValue> {});

    static constexpr std::size_t countNamed() noexcept
    {
        std::size_t n = 0;

        for (auto name : probed)
            if (! name.empty())
                ++n;

        return n;
    }

public:
    static constexpr std::size_t count = countNamed();

    /** Every named value, ascending. */
    static constexpr std::array<Enum, count> values = []
    {
        std::array<Enum, count> result {};
        std::size_t n = 0;

        for (std::size_t i = 0; i < probed.size(); ++i)
            if (! probed[i].empty())
                result[n++] = static_cast<Enum> (i);

        return result;
    }();

private:
    static constexpr std::size_t storageSize() noexcept
    {
        std::size_t n = 0;

        for (auto name : probed)
            if (! name.empty())
                n += name.size() + 1;

        return n;
    }

    // The names copied out of the signatures, so that the signatures
    // themselves need not be kept and every name ends in a null character.
    static constexpr std::array<char, storageSize() + 1> storage = []
    {
        std::array<char, storageSize() + 1> result {};
        std::size_t n = 0;

        for (auto name : probed)
        {
            if (name.empty())
                continue;

            for (auto c : name)
                result[n++] = c;

            result[n++] = '\0';
        }

        return result;
    }();

public:
    /** The names of values, index for index. */
    static constexpr std::array<std::string_view, count> names = []
    {
        std::array<std::string_view, count> result {};
        std::size_t offset = 0;
        std::size_t n = 0;

        for (auto name : probed)
        {
            if (name.empty())
                continue;

            result[n++] = std::string_view (storage.data() + offset, name.size());
            offset += name.size() + 1;
        }

        return result;
    }();
};

} // namespace nrl
