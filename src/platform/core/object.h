#pragma once
// Base of every engine object (game objects and components): registers itself in the
// context's handle table so that handles to it can tell when it is gone.

#include "platform/core/object_id.h"

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The id that handles to this object hold.
    ObjectId GetInstanceId() const { return id_; }

private:
    ObjectId id_;
};

namespace detail {
/// The live object behind an id, or null when it has been destroyed (or there is no context).
Object* ResolveObject(ObjectId id);
}  // namespace detail

}  // namespace engine
