/*
 * Ties an object's lifetime to a handle-table slot, taken in the constructor and released in the
 * destructor.
 */
#include "platform/core/object.h"

#include "platform/core/context.h"

namespace engine {

Object::Object() : id_(Ctx().handles.Register(this)) {}

Object::~Object() {
    if (HasContext()) Ctx().handles.Unregister(id_);
}

namespace detail {
Object* ResolveObject(ObjectId id) {
    if (id.IsNull() || !HasContext()) return nullptr;
    return Ctx().handles.Resolve(id);
}
}  // namespace detail

}  // namespace engine
