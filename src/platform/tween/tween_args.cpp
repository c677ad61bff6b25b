/*
 * Collects tween settings by name and turns them into TweenOptions. Put stores a value under its
 * lower-cased name without checking either, so mistakes come to light only in ToOptions. There
 * each entry is matched to a field, and one that cannot be used is logged while the field keeps
 * its default. Curves and loop modes may come as enum values or as text.
 */
#include "platform/tween/tween_args.h"

#include "platform/app/log.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Tries the exact name first, then compares without case. The scan relies on the curve values
// running from 0 up to kEaseTypeCount - 1.
std::optional<EaseType> EaseFromText(std::string_view text) {
    if (auto exact = EaseTypeFromName(text)) return exact;
    const std::string wanted = Lower(text);
    for (int i = 0; i < kEaseTypeCount; ++i) {
        const auto type = static_cast<EaseType>(i);
        if (Lower(EaseTypeName(type)) == wanted) return type;
    }
    return std::nullopt;
}

std::optional<LoopType> LoopFromText(std::string_view text) {
    const std::string wanted = Lower(text);
    if (wanted == "none") return LoopType::none;
    if (wanted == "loop") return LoopType::loop;
    if (wanted == "pingpong") return LoopType::pingPong;
    return std::nullopt;
}

void WrongType(std::string_view name) {
    Debug::LogWarningf("tween argument '{}' has a value of the wrong type and is ignored", name);
}

// Accepts only the exact alternative T, without conversion, and leaves out untouched otherwise.
// Set stores an int as a float, so a 1 given for "islocal" is refused rather than taken as true.
template <class T>
bool Read(const TweenArgs::Value& value, std::string_view name, T& out) {
    if (const T* v = std::get_if<T>(&value)) {
        out = *v;
        return true;
    }
    WrongType(name);
    return false;
}

}  // namespace

// Keeps one entry per name whatever its case: setting "Time" after "time" replaces the value, even
// with one of another type. ToOptions therefore never meets a name twice.
TweenArgs& TweenArgs::Put(std::string_view name, Value value) {
    std::string key = Lower(name);
    for (Entry& e : entries_)
        if (e.name == key) {
            e.value = std::move(value);
            return *this;
        }
    entries_.push_back({std::move(key), std::move(value)});
    return *this;
}

std::vector<std::string> TweenArgs::Names() const {
    std::vector<std::string> names;
    for (const Entry& e : entries_) names.push_back(e.name);
    return names;
}

// Tells only that the name was set; it may still be unknown to ToOptions or hold a value of the
// wrong type.
bool TweenArgs::Has(std::string_view name) const {
    const std::string key = Lower(name);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == key; });
}

TweenOptions TweenArgs::ToOptions() const {
    TweenOptions options;
    for (const Entry& e : entries_) {
        const std::string& n = e.name;
        float number = 0;
        if (n == "x" || n == "y" || n == "z") {
            // Skipping here leaves the component empty, so it keeps its start value. Carrying on
            // would make 0 the target.
            if (!Read(e.value, n, number)) continue;
            (n == "x" ? options.x : n == "y" ? options.y : options.z) = number;
        } else if (n == "time") {
            Read(e.value, n, options.time);
        } else if (n == "delay") {
            Read(e.value, n, options.delay);
        } else if (n == "islocal") {
            Read(e.value, n, options.isLocal);
        } else if (n == "ignoretimescale") {
            Read(e.value, n, options.ignoreTimeScale);
        } else if (n == "easetype") {
            if (const auto* text = std::get_if<std::string>(&e.value)) {
                if (auto type = EaseFromText(*text))
                    options.easeType = *type;
                else
                    Debug::LogWarningf("tween argument 'easetype': no curve is named '{}'", *text);
            } else {
                // Not text, so either a curve value, which is taken, or a wrong type, which Read
                // logs.
                Read(e.value, n, options.easeType);
            }
        } else if (n == "looptype") {
            if (const auto* text = std::get_if<std::string>(&e.value)) {
                if (auto type = LoopFromText(*text))
                    options.loopType = *type;
                else
                    Debug::LogWarningf("tween argument 'looptype': no loop mode is named '{}'", *text);
            } else {
                Read(e.value, n, options.loopType);
            }
        } else if (n == "oncomplete") {
            Read(e.value, n, options.onComplete);
        } else {
            Debug::LogWarningf("tween argument '{}' is not known and is ignored", n);
        }
    }
    return options;
}

}  // namespace engine
