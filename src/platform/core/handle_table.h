/*
 * Resolves an id to its object by comparing generations, so a reused slot does not answer to ids
 * of its earlier object.
 */
#pragma once
// Slots of live engine objects with generations, behind every Ref.

#include "platform/core/object_id.h"

#include <cstdint>
#include <vector>

namespace engine {

class Object;

class HandleTable {
public:
    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    Object* Resolve(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    std::size_t LiveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        Object* object = nullptr;
        // Starts at 1 so that a default ObjectId, with index 0 and generation 0, does not match
        // slot 0.
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
