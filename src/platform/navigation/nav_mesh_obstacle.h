#pragma once
// Marks the colliders of its object as obstacles: each active, enabled, solid collider blocks
// the navigation mesh over its volume (a box as it stands; other shapes by their box). A
// trigger, a disabled collider or a hidden object blocks nothing.

#include "platform/core/component.h"

namespace engine {

namespace detail {
class NavMeshWorld;
}

class NavMeshObstacle : public Component {
public:
    NavMeshObstacle();
    ~NavMeshObstacle() override;

private:
    detail::NavMeshWorld* world_;
};

}  // namespace engine
