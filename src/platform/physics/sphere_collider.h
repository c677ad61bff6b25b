#pragma once
// A sphere collider of `radius` around `center`; the largest axis of the object's scale applies.

#include "platform/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    ColliderField<float> radius{0.5f};

    ShapeDesc Shape() const override {
        ShapeDesc desc;
        desc.kind = ShapeDesc::Kind::Sphere;
        desc.radius = radius;
        return desc;
    }
};

}  // namespace engine
