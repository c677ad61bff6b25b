#pragma once
// A capsule collider along one local axis: `height` end to end (caps included) and `radius`.
// A height below twice the radius makes a sphere.

#include "platform/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    ColliderField<float> radius{0.5f};
    ColliderField<float> height{2.0f};
    /// The capsule's axis: 0 X, 1 Y, 2 Z.
    ColliderField<int> direction{1};

    ShapeDesc Shape() const override {
        ShapeDesc desc;
        desc.kind = ShapeDesc::Kind::Capsule;
        desc.radius = radius;
        desc.height = height;
        desc.direction = direction;
        return desc;
    }
};

}  // namespace engine
