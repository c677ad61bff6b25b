#pragma once
// Methods of behaviours registered by name, for the delayed calls that authored data names
// (as animation clip events do). A method registered by name and the same method passed as a
// member pointer are the same delayed call.

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Behaviour;

namespace detail {

/// The key of a behaviour's method: its type and the bytes of the member pointer.
template <class T>
std::string MethodKey(void (T::*method)()) {
    static constexpr char kHex[] = "0123456789abcdef";
    unsigned char bytes[sizeof(method)];
    std::memcpy(bytes, &method, sizeof(method));
    std::string key = typeid(T).name();
    key += ':';
    for (unsigned char b : bytes) {
        key += kHex[b >> 4];
        key += kHex[b & 15];
    }
    return key;
}

struct NamedMethod {
    std::string key;
    std::function<void(Behaviour&)> call;
};

void RegisterNamedMethod(const std::type_info& type, std::string name, NamedMethod method);
const NamedMethod* FindNamedMethod(const std::type_info& type, std::string_view name);

}  // namespace detail

/// Registers `T::method` under `name` so that Invoke("name", ...) on a T reaches it.
template <class T>
bool RegisterMethod(std::string name, void (T::*method)()) {
    detail::RegisterNamedMethod(typeid(T), std::move(name),
                                {detail::MethodKey(method), [method](Behaviour& b) {
                                     (static_cast<T&>(b).*method)();
                                 }});
    return true;
}

}  // namespace engine
