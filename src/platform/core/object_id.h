#pragma once
// The identity of an engine object: a slot index and the generation that slot had when the
// object was made. A stale id never matches a later object in the same slot.

#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 is never used by a live object: the null id.

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
    std::uint64_t Packed() const { return (std::uint64_t{generation} << 32) | index; }
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(const engine::ObjectId& id) const noexcept {
        return std::hash<std::uint64_t>{}(id.Packed());
    }
};
