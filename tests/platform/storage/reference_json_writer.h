/*
 * Writes a value as JSON in two passes, first into a tree and then from the tree into text.
 * WriteValue picks the JSON form from the static type and recurses through records and vectors,
 * while a shared path follows it so that a non-finite number can be logged with its place.
 * AppendValue then walks the tree, lays out objects and arrays itself and leaves string escaping
 * to the library. Floats travel through the tree as doubles and are recognised again when printed,
 * so the two float conversions have to match.
 */
#pragma once
// The test oracle of the JSON writer: the tree-based writer as it was before the text writer
// replaced it (fields -> nlohmann ordered_json tree -> our printer of nlohmann's layout), kept
// verbatim in the tests only, so the tests can check the writer's text byte for byte against it.
// Not for use outside the tests.

#include "platform/storage/enum_names.h"
#include "platform/storage/json_number.h"
#include "platform/storage/json_records.h"
#include "platform/storage/record_fields.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace reference {

using Json = nlohmann::ordered_json;

namespace detail {

// Tells vectors from other types in WriteValue; the specialization below accepts any allocator.
template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

// Depends on T so that the static_assert in WriteValue's last branch fires when that branch is
// instantiated for a type, not as soon as the template is parsed.
template <class T>
inline constexpr bool kUnsupportedField = false;

// Adds one step to the shared path and cuts the path back to its old length when the scope ends.
// Scopes must therefore end in the reverse order of their making, as nested blocks do. A name gets
// a dot unless the path is empty: "items", then index 2, then "x" gives items[2].x.
class PathScope {
public:
    PathScope(std::string& path, std::string_view name) : target(path), restoreSize(path.size()) {
        if (!target.empty()) target += '.';
        target += name;
    }
    PathScope(std::string& path, std::size_t index) : target(path), restoreSize(path.size()) {
        target += '[';
        target += std::to_string(index);
        target += ']';
    }
    ~PathScope() { target.resize(restoreSize); }
    // A copy would cut the path when it ended, while the original scope still needed its step.
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    std::string& target;
    std::size_t restoreSize;
};

struct WriteContext {
    std::string path;
};

// JSON has no NaN or infinity, so such a value is logged with its path and becomes null.
inline Json WriteFloat(float value, WriteContext& context) {
    if (!std::isfinite(value)) {
        engine::detail::LogNonFiniteNumber(context.path);
        return nullptr;
    }
    return engine::FloatToShortestDouble(value);
}

// Widens to 64 bits but keeps the signedness, so the largest std::uint64_t does not turn negative
// and a char is written as a number.
template <class Integer>
Json WriteInteger(Integer value) {
    if constexpr (std::is_signed_v<Integer>) {
        return static_cast<std::int64_t>(value);
    } else {
        return static_cast<std::uint64_t>(value);
    }
}

template <class T>
Json WriteValue(const T& value, WriteContext& context) {
    // Must come before the integral branch: bool is an integral type and would be written as 0 or
    // 1.
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (engine::NamedEnum<T>) {
        // A value without a name is written as its number instead of as an empty string.
        if (const std::string_view name = engine::EnumName(value); !name.empty()) return std::string(name);
        return WriteInteger(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return WriteInteger(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return WriteInteger(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value, context);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!std::isfinite(value)) {
            engine::detail::LogNonFiniteNumber(context.path);
            return nullptr;
        }
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        Json object = Json::object();
        const char* const names[] = {"x", "y", "z"};
        for (int axis = 0; axis < 3; ++axis) {
            // The axis joins the path, so a bad component is logged as, for example, position.y.
            PathScope scope(context.path, names[axis]);
            object[names[axis]] = WriteFloat(value[axis], context);
        }
        return object;
    } else if constexpr (engine::FieldRecord<T>) {
        Json object = Json::object();
        // ordered_json keeps the order of insertion, so the members appear in the order
        // ForEachField visits them.
        engine::ForEachField(value, [&](std::string_view name, const auto& member) {
            PathScope scope(context.path, name);
            object[std::string(name)] = WriteValue(member, context);
        });
        return object;
    } else if constexpr (IsStdVector<T>::value) {
        using Element = typename T::value_type;
        Json array = Json::array();
        array.get_ref<Json::array_t&>().reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            PathScope scope(context.path, i);
            // Element is named because indexing a std::vector<bool> may give a proxy object, from
            // which T would be deduced wrongly.
            array.push_back(WriteValue<Element>(value[i], context));
        }
        return array;
    } else {
        static_assert(kUnsupportedField<T>, "this field type has no JSON form");
    }
}

constexpr int kIndent = 4;

inline void AppendString(const std::string& text, std::string& out) {
    // The arguments ask for compact text with UTF-8 left unescaped; invalid bytes become the
    // replacement character, where the default handler would throw.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The tree does not say whether a number came from a float or a double, so the value decides: one
// that FloatOfShortestDouble accepts gets the float text, another gets the library's.
inline void AppendNumber(const Json& value, std::string& out) {
    const double number = value.get<double>();
    float single = 0.0f;
    if (!std::isfinite(number)) {
        out += "null";
    } else if (engine::FloatOfShortestDouble(number, single)) {
        out += engine::ShortestFloatText(single);
    } else {
        out += value.dump();
    }
}

inline void AppendValue(const Json& value, bool pretty, int depth, std::string& out) {
    // Does nothing in compact mode; otherwise level 2 gives a line break and 8 spaces.
    const auto newline = [&](int level) {
        if (!pretty) return;
        out += '\n';
        out.append(static_cast<std::size_t>(level * kIndent), ' ');
    };
    switch (value.type()) {
        case Json::value_t::object: {
            // An empty container stays on one line even in pretty mode.
            if (value.empty()) {
                out += "{}";
                return;
            }
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                newline(depth + 1);
                AppendString(key, out);
                out += pretty ? ": " : ":";
                AppendValue(member, pretty, depth + 1, out);
            }
            // The closing brace goes back to the container's own depth, one level left of its
            // members.
            newline(depth);
            out += '}';
            return;
        }
        case Json::value_t::array: {
            if (value.empty()) {
                out += "[]";
                return;
            }
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                newline(depth + 1);
                AppendValue(element, pretty, depth + 1, out);
            }
            newline(depth);
            out += ']';
            return;
        }
        case Json::value_t::string:
            out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        case Json::value_t::number_float:
            AppendNumber(value, out);
            return;
        // The library would print a discarded value as text that is not JSON.
        case Json::value_t::discarded:
            out += "null";
            return;
        // Null, booleans and integers need no layout of their own.
        default:
            out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
    }
}

}  // namespace detail

/// The old tree of any supported value.
template <class T>
Json WriteTree(const T& value) {
    detail::WriteContext context;
    return detail::WriteValue(value, context);
}

/// The old printer of a tree.
inline std::string DumpTree(const Json& value, bool pretty = true) {
    std::string out;
    detail::AppendValue(value, pretty, 0, out);
    return out;
}

/// The old text of a record: DumpTree(WriteTree(record)).
template <class T>
std::string ToJson(const T& value, bool pretty = true) {
    return DumpTree(WriteTree(value), pretty);
}

}  // namespace reference
