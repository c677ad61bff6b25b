#pragma once
// A tween request as named values, for callers that pass their arguments by name the way
// authored settings do: "x", "y", "z", "time", "islocal", "ignoretimescale", "easetype",
// "looptype", "delay" and "oncomplete". Names are matched without regard to case.

#include "platform/tween/tween_options.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class TweenArgs {
public:
    /// A value: a number, a switch, a curve, a loop mode, a curve or loop name, or a callback.
    using Value = std::variant<float, bool, EaseType, LoopType, std::string, std::function<void()>>;

    /// Sets a named value; setting a name again replaces its value and keeps its place.
    TweenArgs& Set(std::string_view name, float value) { return Put(name, Value(value)); }
    TweenArgs& Set(std::string_view name, double value) {
        return Put(name, Value(static_cast<float>(value)));
    }
    TweenArgs& Set(std::string_view name, int value) { return Put(name, Value(static_cast<float>(value))); }
    TweenArgs& Set(std::string_view name, bool value) { return Put(name, Value(value)); }
    TweenArgs& Set(std::string_view name, EaseType value) { return Put(name, Value(value)); }
    TweenArgs& Set(std::string_view name, LoopType value) { return Put(name, Value(value)); }
    TweenArgs& Set(std::string_view name, std::string_view value) {
        return Put(name, Value(std::string(value)));
    }
    TweenArgs& Set(std::string_view name, const char* value) { return Set(name, std::string_view(value)); }
    TweenArgs& Set(std::string_view name, std::function<void()> value) {
        return Put(name, Value(std::move(value)));
    }

    /// The names set so far, lower-cased, in the order first set.
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const;

    /// The options these values give. An unknown name, a value of the wrong type or an unknown
    /// curve or loop name is logged and left out.
    TweenOptions ToOptions() const;

private:
    TweenArgs& Put(std::string_view name, Value value);

    struct Entry {
        std::string name;
        Value value;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
