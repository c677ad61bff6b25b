#include "platform/storage/json_text.h"

#include "platform/storage/json_number.h"

#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 4;

void AppendString(const std::string& text, std::string& out) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendNumber(const Json& value, std::string& out) {
    const double number = value.get<double>();
    float single = 0.0f;
    if (!std::isfinite(number)) {
        out += "null";
    } else if (FloatOfShortestDouble(number, single)) {
        out += ShortestFloatText(single);
    } else {
        out += value.dump();
    }
}

void AppendValue(const Json& value, bool pretty, int depth, std::string& out) {
    const auto newline = [&](int level) {
        if (!pretty) return;
        out += '\n';
        out.append(static_cast<std::size_t>(level * kIndent), ' ');
    };
    switch (value.type()) {
        case Json::value_t::object: {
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
        case Json::value_t::discarded:
            out += "null";
            return;
        default:
            out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
    }
}

}  // namespace

bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, std::string* error) {
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::exception& exception) {
        if (error) *error = exception.what();
        return false;
    }
}

std::string DumpJson(const nlohmann::ordered_json& value, bool pretty) {
    std::string out;
    AppendValue(value, pretty, 0, out);
    return out;
}

}  // namespace engine
