#pragma once
// Marks the colliders of its object as walkable ground: the top face of each active, enabled,
// solid collider goes into the navigation mesh (a box's own face; other shapes by their box).

#include "platform/core/component.h"

namespace engine {

namespace detail {
class NavMeshWorld;
}

class NavMeshSurface : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

private:
    detail::NavMeshWorld* world_;
};

}  // namespace engine
