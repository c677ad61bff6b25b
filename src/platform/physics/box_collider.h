#pragma once
// A box collider: `size` on the object's local axes, around `center`.

#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    /// Full size on each local axis, before the object's scale.
    ColliderField<glm::vec3> size{glm::vec3(1)};

    ShapeDesc Shape() const override {
        ShapeDesc desc;
        desc.kind = ShapeDesc::Kind::Box;
        desc.size = size;
        return desc;
    }
};

}  // namespace engine
