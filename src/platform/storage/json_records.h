#pragma once
// JSON of records through their field lists: a writer and an overwrite-reader.
//
// The writer walks a value once (detail::WriteValue) and hands each part to a sink: ToJson
// writes the text straight into one string (JsonTextWriter, json_text.h), WriteJsonValue builds
// an nlohmann tree instead; DumpJson of that tree gives the same text.
//
// Supported field types: bool, integers, enums, float, double, std::string, AssetName (its name
// as a string), glm::vec3 (an object with x, y, z), records (objects) and std::vector of any of these
// (arrays). An enum with names
// (`EnumNames`, enum_names.h) is written as its name and read from its name or its number; any
// other enum is stored as its integer. Reading follows one rule everywhere: a present key
// overwrites, a missing key keeps the old value, an unknown key is ignored, a list is replaced
// wholesale, and a value of the wrong JSON type counts as missing. What counts as the wrong type:
//   - bool: anything but true/false (0 and 1 are not booleans);
//   - integers and enums: a number that is not a whole number (2.5), or one outside the field's
//     range (an int takes -2147483648..2147483647). A whole number written with a fraction or an
//     exponent reads as that integer (4.0 and 1e2 read as 4 and 100): JSON does not tell 4.0 from
//     4, and other writers store whole numbers that way; 1e300 is out of range;
//   - enums with names: a text that is none of the names, or a number that has no name;
//   - float: a number beyond the float range; integers are fine (3 reads as 3.0f);
//   - a list: anything but an array, or any element of the wrong type (the whole list is kept as
//     it was, since dropping one element would shift the others);
//   - null, for every type (the writer stores a non-finite float as null).
// Elements of a list of records start as default-constructed records, so their missing keys take
// the record's defaults.

#include "platform/storage/asset_name.h"
#include "platform/storage/enum_names.h"
#include "platform/storage/json_number.h"
#include "platform/storage/json_text.h"
#include "platform/storage/record_fields.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Why a field was not read.
enum class JsonIssueKind {
    WrongType,  ///< present, but of the wrong JSON type or out of range: the old value was kept
    Missing,    ///< absent (reported only when asked for): the old value was kept
};

/// One field the reader could not take, with its path ("items[3].packCount").
struct JsonFieldIssue {
    std::string path;
    JsonIssueKind kind = JsonIssueKind::WrongType;
    std::string message;
};

/// Options of the reader.
struct JsonReadOptions {
    /// Also report keys the text lacks (a data asset must name every field; a save need not).
    bool reportMissing = false;
};

namespace detail {

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupportedField = false;

// Appends ".name" or "[index]" to a path for the lifetime of the scope.
class JsonPathScope {
public:
    JsonPathScope(std::string& path, std::string_view name) : target(path), restoreSize(path.size()) {
        if (!target.empty()) target += '.';
        target += name;
    }
    JsonPathScope(std::string& path, std::size_t index) : target(path), restoreSize(path.size()) {
        target += '[';
        target += std::to_string(index);
        target += ']';
    }
    ~JsonPathScope() { target.resize(restoreSize); }
    JsonPathScope(const JsonPathScope&) = delete;
    JsonPathScope& operator=(const JsonPathScope&) = delete;

private:
    std::string& target;
    std::size_t restoreSize;
};

// One step of the path of the value being written: a field name or a list index.
struct JsonPathStep {
    std::string_view name;
    std::size_t index = 0;
    bool isIndex = false;
};

// The writer keeps the path as steps and spells it out only for a log line.
struct JsonWriteContext {
    std::vector<JsonPathStep> path;
    /// The path as the reader spells it: "items[3].price".
    std::string PathText() const;
};

// Adds one step to the writer's path for the lifetime of the scope.
class JsonWritePathScope {
public:
    JsonWritePathScope(JsonWriteContext& context, std::string_view name) : steps(context.path) {
        steps.push_back(JsonPathStep{name, 0, false});
    }
    JsonWritePathScope(JsonWriteContext& context, std::size_t index) : steps(context.path) {
        steps.push_back(JsonPathStep{{}, index, true});
    }
    ~JsonWritePathScope() { steps.pop_back(); }
    JsonWritePathScope(const JsonWritePathScope&) = delete;
    JsonWritePathScope& operator=(const JsonWritePathScope&) = delete;

private:
    std::vector<JsonPathStep>& steps;
};

// Builds an nlohmann tree from the writer's values (the same calls JsonTextWriter takes). Floats
// are stored as the double of their shortest text, so DumpJson prints that text.
class JsonTreeWriter {
public:
    void Null() { Place(nullptr); }
    void Bool(bool value) { Place(value); }
    void Integer(std::int64_t value) { Place(value); }
    void Unsigned(std::uint64_t value) { Place(value); }
    void Float(float value) { Place(FloatToShortestDouble(value)); }
    void Double(double value) { Place(value); }
    void String(std::string_view text) { Place(std::string(text)); }
    void BeginObject() { open.push_back(&Place(nlohmann::ordered_json::object())); }
    void Key(std::string_view name) { key.assign(name); }
    void PlainKey(std::string_view name) { key.assign(name); }
    void EndObject() { open.pop_back(); }
    void BeginArray() { open.push_back(&Place(nlohmann::ordered_json::array())); }
    void EndArray() { open.pop_back(); }
    nlohmann::ordered_json Take() { return std::move(root); }

private:
    nlohmann::ordered_json& Place(nlohmann::ordered_json value);

    nlohmann::ordered_json root;
    // The open objects and lists, innermost last; each is the last item of the one before.
    std::vector<nlohmann::ordered_json*> open;
    std::string key;
};

struct JsonReadContext {
    std::vector<JsonFieldIssue>* issues = nullptr;
    JsonReadOptions options;
    std::string path;
};

/// Logs that a non-finite number at `path` was written as null.
void LogNonFiniteNumber(const std::string& path);
/// Records a wrong-typed value: "expected <expected>, found <what the value is>".
void ReportWrongType(JsonReadContext& context, std::string_view expected,
                     const nlohmann::ordered_json& found);
/// Records a number outside the field's range.
void ReportOutOfRange(JsonReadContext& context, std::string_view target, const nlohmann::ordered_json& found);
/// Records a missing key when the options ask for it.
void ReportMissing(JsonReadContext& context);
/// Records a value of the right JSON type that the field cannot take, with its own message.
inline void ReportInvalidValue(JsonReadContext& context, std::string message) {
    if (context.issues)
        context.issues->push_back(JsonFieldIssue{context.path, JsonIssueKind::WrongType, std::move(message)});
}

template <class T>
bool ReadValue(const nlohmann::ordered_json& json, T& out, JsonReadContext& context);

template <class Writer>
void WriteFloat(float value, Writer& writer, JsonWriteContext& context) {
    if (!std::isfinite(value)) {
        LogNonFiniteNumber(context.PathText());
        writer.Null();
        return;
    }
    writer.Float(value);
}

template <class Writer, class Integer>
void WriteInteger(Integer value, Writer& writer) {
    if constexpr (std::is_signed_v<Integer>) {
        writer.Integer(static_cast<std::int64_t>(value));
    } else {
        writer.Unsigned(static_cast<std::uint64_t>(value));
    }
}

// True for a JSON number with a whole value, however it is written (4, 4.0, 1e2).
inline bool IsWholeNumber(const nlohmann::ordered_json& json) {
    if (json.is_number_integer() || json.is_number_unsigned()) return true;
    if (!json.is_number_float()) return false;
    const double number = json.get<double>();
    return std::isfinite(number) && std::trunc(number) == number;
}

template <class Integer>
bool ReadInteger(const nlohmann::ordered_json& json, Integer& out, JsonReadContext& context) {
    using Limits = std::numeric_limits<Integer>;
    if (json.is_number_float()) {
        if (!IsWholeNumber(json)) {
            ReportWrongType(context, "an integer", json);
            return false;
        }
        // The bounds are powers of two, so both are exact doubles: [min, max + 1).
        const double number = json.get<double>();
        if (number < static_cast<double>(Limits::min()) || number >= std::ldexp(1.0, Limits::digits)) {
            ReportOutOfRange(context, "an integer", json);
            return false;
        }
        out = static_cast<Integer>(number);
        return true;
    }
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max())) {
            ReportOutOfRange(context, "an integer", json);
            return false;
        }
        out = static_cast<Integer>(number);
        return true;
    }
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        const bool inRange = std::is_signed_v<Integer>
                                 ? number >= static_cast<std::int64_t>(Limits::min()) &&
                                       number <= static_cast<std::int64_t>(Limits::max())
                                 : number >= 0 && static_cast<std::uint64_t>(number) <=
                                                      static_cast<std::uint64_t>(Limits::max());
        if (!inRange) {
            ReportOutOfRange(context, "an integer", json);
            return false;
        }
        out = static_cast<Integer>(number);
        return true;
    }
    ReportWrongType(context, "an integer", json);
    return false;
}

// "None, Fridge, Shelf_Small": the names an enum field accepts, for messages.
template <NamedEnum E>
std::string EnumNameList() {
    std::string list;
    for (const std::string_view name : EnumNames<E>::kNames) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

// An enum with names reads from one of its names or from the number of one of its values.
template <NamedEnum E>
bool ReadNamedEnum(const nlohmann::ordered_json& json, E& out, JsonReadContext& context) {
    if (json.is_string()) {
        const std::string& name = json.get_ref<const std::string&>();
        if (const auto value = EnumFromName<E>(name)) {
            out = *value;
            return true;
        }
        ReportInvalidValue(context, "unknown name \"" + name + "\"; expected one of " + EnumNameList<E>());
        return false;
    }
    if (!IsWholeNumber(json)) {
        ReportWrongType(context, "a name (" + EnumNameList<E>() + ") or an integer", json);
        return false;
    }
    std::underlying_type_t<E> number{};
    if (!ReadInteger(json, number, context)) return false;
    if (const auto value = EnumFromNumber<E>(number)) {
        out = *value;
        return true;
    }
    ReportInvalidValue(context, "the number " + std::to_string(number) + " is not a value; expected 0 to " +
                                    std::to_string(EnumCount<E>() - 1) + " or one of " + EnumNameList<E>());
    return false;
}

// Reads one key of an object into `member`; a missing key or a wrong-typed value keeps it.
template <class T>
void ReadMember(const nlohmann::ordered_json& object, std::string_view name, T& member,
                JsonReadContext& context) {
    JsonPathScope scope(context.path, name);
    const auto found = object.find(name);
    if (found == object.end()) {
        ReportMissing(context);
        return;
    }
    ReadValue(*found, member, context);
}

template <class T>
T DefaultElement() {
    if constexpr (std::is_same_v<T, glm::vec3>) {
        return glm::vec3(0.0f);
    } else {
        return T{};
    }
}

// True when no field name of the record needs escaping in JSON text (checked when compiling).
template <FieldRecord T>
consteval bool HasPlainFieldNames() {
    return std::apply([](const auto&... infos) { return (IsPlainJsonText(infos.name) && ...); },
                      kRecordFields<T>);
}

// The one walk of a value for writing: it goes through the field lists and hands each value to
// `writer` (a JsonTextWriter for text, a JsonTreeWriter for a tree), logging each non-finite
// number, which goes as null.
template <class Writer, class T>
void WriteValue(const T& value, Writer& writer, JsonWriteContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (NamedEnum<T>) {
        // A value without a name (cast from an out-of-range number) keeps its number.
        if (const std::string_view name = EnumName(value); !name.empty()) {
            writer.String(name);
        } else {
            WriteInteger(static_cast<std::underlying_type_t<T>>(value), writer);
        }
    } else if constexpr (std::is_enum_v<T>) {
        WriteInteger(static_cast<std::underlying_type_t<T>>(value), writer);
    } else if constexpr (std::is_integral_v<T>) {
        WriteInteger(value, writer);
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(value, writer, context);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!std::isfinite(value)) {
            LogNonFiniteNumber(context.PathText());
            writer.Null();
        } else {
            writer.Double(value);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (kIsAssetName<T>) {
        writer.String(value.name);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        writer.BeginObject();
        const std::string_view names[] = {"x", "y", "z"};
        for (int axis = 0; axis < 3; ++axis) {
            JsonWritePathScope scope(context, names[axis]);
            writer.PlainKey(names[axis]);
            WriteFloat(value[axis], writer, context);
        }
        writer.EndObject();
    } else if constexpr (FieldRecord<T>) {
        static_assert(HasUniqueFieldNames<T>(), "two fields of this record share a name");
        writer.BeginObject();
        ForEachField(value, [&](std::string_view name, const auto& member) {
            JsonWritePathScope scope(context, name);
            if constexpr (HasPlainFieldNames<T>()) {
                writer.PlainKey(name);
            } else {
                writer.Key(name);
            }
            WriteValue(member, writer, context);
        });
        writer.EndObject();
    } else if constexpr (IsStdVector<T>::value) {
        using Element = typename T::value_type;
        writer.BeginArray();
        for (std::size_t i = 0; i < value.size(); ++i) {
            JsonWritePathScope scope(context, i);
            WriteValue<Writer, Element>(value[i], writer, context);
        }
        writer.EndArray();
    } else {
        static_assert(kUnsupportedField<T>, "this field type has no JSON form");
    }
}

// The size of the text last written for a type, pretty or compact, so the next one is reserved
// in one piece.
template <class T>
std::atomic<std::size_t>& JsonTextSizeHint(bool pretty) {
    static std::atomic<std::size_t> hints[2] = {0, 0};
    return hints[pretty ? 1 : 0];
}

template <class T>
bool ReadValue(const nlohmann::ordered_json& json, T& out, JsonReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            ReportWrongType(context, "a boolean", json);
            return false;
        }
        out = json.get<bool>();
        return true;
    } else if constexpr (NamedEnum<T>) {
        return ReadNamedEnum(json, out, context);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadInteger(json, number, context)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, out, context);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!json.is_number()) {
            ReportWrongType(context, "a number", json);
            return false;
        }
        if (!FloatFromJsonDouble(json.get<double>(), out)) {
            ReportOutOfRange(context, "a float", json);
            return false;
        }
        return true;
    } else if constexpr (std::is_same_v<T, double>) {
        if (!json.is_number()) {
            ReportWrongType(context, "a number", json);
            return false;
        }
        const double number = json.get<double>();
        if (!std::isfinite(number)) {
            ReportOutOfRange(context, "a double", json);
            return false;
        }
        out = number;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            ReportWrongType(context, "a string", json);
            return false;
        }
        out = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (kIsAssetName<T>) {
        return ReadValue(json, out.name, context);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        if (!json.is_object()) {
            ReportWrongType(context, "an object with x, y, z", json);
            return false;
        }
        ReadMember(json, "x", out.x, context);
        ReadMember(json, "y", out.y, context);
        ReadMember(json, "z", out.z, context);
        return true;
    } else if constexpr (FieldRecord<T>) {
        static_assert(HasUniqueFieldNames<T>(), "two fields of this record share a name");
        if (!json.is_object()) {
            ReportWrongType(context, "an object", json);
            return false;
        }
        ForEachField(out,
                     [&](std::string_view name, auto& member) { ReadMember(json, name, member, context); });
        return true;
    } else if constexpr (IsStdVector<T>::value) {
        using Element = typename T::value_type;
        if (!json.is_array()) {
            ReportWrongType(context, "a list", json);
            return false;
        }
        T list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            JsonPathScope scope(context.path, i);
            Element element = DefaultElement<Element>();
            if (!ReadValue(json[i], element, context)) return false;
            list.push_back(std::move(element));
        }
        out = std::move(list);
        return true;
    } else {
        static_assert(kUnsupportedField<T>, "this field type has no JSON form");
    }
}

}  // namespace detail

/// Writes any supported value (a record, a list, a number...) as a JSON tree. Floats are stored
/// as the double of their shortest text, so DumpJson prints that text. Non-finite numbers become
/// null, with one logged line each naming the field.
template <class T>
nlohmann::ordered_json WriteJsonValue(const T& value) {
    detail::JsonWriteContext context;
    detail::JsonTreeWriter writer;
    detail::WriteValue(value, writer, context);
    return writer.Take();
}

/// Writes a record as a JSON object, keys in field order.
template <FieldRecord Record>
nlohmann::ordered_json WriteFields(const Record& record) {
    return WriteJsonValue(record);
}

/// Reads a JSON tree into any supported value with the overwrite rules above. Returns false when
/// the value as a whole was of the wrong type (and so was kept). Every field that could not be
/// read is appended to `issues` when given, with its path; nothing is logged.
template <class T>
bool ReadJsonValue(const nlohmann::ordered_json& json, T& value,
                   std::vector<JsonFieldIssue>* issues = nullptr, JsonReadOptions options = {}) {
    detail::JsonReadContext context{issues, options, {}};
    return detail::ReadValue(json, value, context);
}

/// Overwrites a record from a JSON object; returns false (changing nothing) when it is not one.
template <FieldRecord Record>
bool ReadFieldsOverwrite(const nlohmann::ordered_json& object, Record& record,
                         std::vector<JsonFieldIssue>* issues = nullptr, JsonReadOptions options = {}) {
    return ReadJsonValue(object, record, issues, options);
}

/// The JSON text of a record (or of any supported value): pretty (4-space indents) by default,
/// else compact. Written straight from the field lists into one string, with no tree between;
/// the text is the one DumpJson(WriteJsonValue(value)) gives, byte for byte, with the same log
/// line for each non-finite number.
template <class T>
std::string ToJson(const T& value, bool pretty = true) {
    std::atomic<std::size_t>& hint = detail::JsonTextSizeHint<T>(pretty);
    const std::size_t expected = hint.load(std::memory_order_relaxed);
    JsonTextWriter writer(pretty, expected + expected / 8 + 256);
    detail::JsonWriteContext context;
    detail::WriteValue(value, writer, context);
    hint.store(writer.Size(), std::memory_order_relaxed);
    return writer.Take();
}

/// Parses the whole text, then overwrites the record from it. Returns false and changes nothing
/// when the text is not valid JSON or not an object; `error` then says why. Logs nothing: callers
/// log one line naming what they were reading. Fields of the wrong type keep their value and are
/// appended to `issues` when given, with their paths.
template <FieldRecord Record>
bool FromJsonOverwrite(std::string_view text, Record& record, std::string* error = nullptr,
                       std::vector<JsonFieldIssue>* issues = nullptr) {
    nlohmann::ordered_json json;
    if (!ParseJsonText(text, json, error)) return false;
    if (!json.is_object()) {
        if (error) *error = "the JSON text is not an object";
        return false;
    }
    return ReadFieldsOverwrite(json, record, issues);
}

}  // namespace engine
