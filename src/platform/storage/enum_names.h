#pragma once
// Names of enumerations. An enumeration whose values run 0, 1, 2... can list its enumerators'
// names once; the JSON reader and writer then store it by name, and data tools show it by name.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

/// Specialise for an enumeration with consecutive values from 0, giving each value's name in
/// value order:
///     template <> struct engine::EnumNames<ShelfType> {
///         static constexpr std::array<std::string_view, 2> kNames{"None", "Fridge"};
///     };
/// The primary template is empty: an enumeration without a specialisation has no names.
template <class E>
struct EnumNames {};

/// An enumeration that lists its names through `EnumNames`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::kNames.size() } -> std::convertible_to<std::size_t>;
    { EnumNames<E>::kNames[0] } -> std::convertible_to<std::string_view>;
};

/// The number of named values of `E`.
template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::kNames.size();
}

/// The value whose number is `number`, or none when no name has that number.
template <NamedEnum E, class Integer>
constexpr std::optional<E> EnumFromNumber(Integer number) {
    if constexpr (std::is_signed_v<Integer>) {
        if (number < 0) return std::nullopt;
    }
    if (static_cast<unsigned long long>(number) >= EnumCount<E>()) return std::nullopt;
    return static_cast<E>(number);
}

/// The name of `value`, or an empty view when `value` has no name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto number = static_cast<std::underlying_type_t<E>>(value);
    if (!EnumFromNumber<E>(number)) return {};
    return EnumNames<E>::kNames[static_cast<std::size_t>(number)];
}

/// The value named `name` (exact, case-sensitive), or none.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t i = 0; i < EnumCount<E>(); ++i) {
        if (EnumNames<E>::kNames[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace engine
