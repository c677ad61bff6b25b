#pragma once
// One call the game made to an outside service, as the simulations hand it to whoever watches
// (the report files): its kind, its name and its parameters in the order passed.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using ServiceValue = std::variant<std::string, double, float, std::int64_t, bool>;
using ServiceParameters = std::vector<std::pair<std::string, ServiceValue>>;

struct ServiceCall {
    std::string kind;  ///< "event", "user_property", "purchase", "ad_impression" ...
    std::string name;
    ServiceParameters parameters;
};

/// Receives each call a simulated service accepted; empty means nobody watches.
using ServiceCallSink = std::function<void(const ServiceCall&)>;

}  // namespace engine
