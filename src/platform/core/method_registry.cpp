/*
 * Keeps one process-wide map from a type and method name to a callable.
 */
#include "platform/core/method_registry.h"

#include <map>
#include <typeindex>

namespace engine::detail {
namespace {

using Registry = std::map<std::pair<std::type_index, std::string>, NamedMethod, std::less<>>;

// Built on first use, so registrations from other files' static initializers find it ready.
Registry& Methods() {
    static Registry registry;
    return registry;
}

}  // namespace

void RegisterNamedMethod(const std::type_info& type, std::string name, NamedMethod method) {
    Methods()[{std::type_index(type), std::move(name)}] = std::move(method);
}

// Matches the exact type; a name registered for a base class is not found here.
const NamedMethod* FindNamedMethod(const std::type_info& type, std::string_view name) {
    auto it = Methods().find(std::pair{std::type_index(type), std::string(name)});
    return it == Methods().end() ? nullptr : &it->second;
}

}  // namespace engine::detail
