/*
 * The type-independent half of the record reader and writer. The templates that walk the fields
 * call in here to spell the path being written, to hang a value in the tree under construction,
 * and to turn a refused value into an issue. Issues copy the path held in the context at that
 * moment, so they must be reported while the field's path scope is still alive.
 */
#include "platform/storage/json_records.h"

#include "platform/app/log.h"

#include <fmt/format.h>

namespace engine::detail {
namespace {

// What a value is, for messages: "a string", "the number 2.5".
std::string Describe(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::null:
            return "null";
        case nlohmann::ordered_json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned:
        case nlohmann::ordered_json::value_t::number_float:
            return "the number " + DumpJson(value, false);
        case nlohmann::ordered_json::value_t::string:
            return "a string";
        case nlohmann::ordered_json::value_t::array:
            return "a list";
        case nlohmann::ordered_json::value_t::object:
            return "an object";
        default:
            return "an unreadable value";
    }
}

void Report(JsonReadContext& context, JsonIssueKind kind, std::string message) {
    if (!context.issues) return;
    context.issues->push_back(JsonFieldIssue{context.path, kind, std::move(message)});
}

}  // namespace

std::string JsonWriteContext::PathText() const {
    std::string text;
    for (const JsonPathStep& step : path) {
        if (step.isIndex) {
            text += '[';
            text += std::to_string(step.index);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += step.name;
        }
    }
    return text;
}

// A value goes to the root when nothing is open, to the end of an open array, or under the key set
// last in an open object. BeginObject and BeginArray keep the address of what is returned. Those
// addresses hold because only the innermost container grows: its parents get no new item, which
// could move their children, until it is closed.
nlohmann::ordered_json& JsonTreeWriter::Place(nlohmann::ordered_json value) {
    if (open.empty()) {
        root = std::move(value);
        return root;
    }
    nlohmann::ordered_json& parent = *open.back();
    if (parent.is_array()) {
        parent.push_back(std::move(value));
        return parent.back();
    }
    nlohmann::ordered_json& member = parent[key];
    member = std::move(value);
    return member;
}

void LogNonFiniteNumber(const std::string& path) {
    Debug::LogWarningf("JSON: the number in field '{}' is not finite; written as null", path);
}

void ReportWrongType(JsonReadContext& context, std::string_view expected,
                     const nlohmann::ordered_json& found) {
    Report(context, JsonIssueKind::WrongType,
           fmt::format("expected {}, found {}", expected, Describe(found)));
}

void ReportOutOfRange(JsonReadContext& context, std::string_view target,
                      const nlohmann::ordered_json& found) {
    // Range failures share the WrongType kind, so only the message tells them apart.
    Report(context, JsonIssueKind::WrongType,
           fmt::format("{} is out of range for {}", Describe(found), target));
}

void ReportMissing(JsonReadContext& context) {
    if (context.options.reportMissing) Report(context, JsonIssueKind::Missing, "missing");
}

}  // namespace engine::detail
