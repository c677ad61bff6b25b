/*
 * Connects the marker components and the static queries to the NavMeshWorld module of the current
 * context. Markers join its list when constructed and leave it when destroyed.
 */
#include "platform/navigation/nav_mesh.h"

#include "platform/core/context.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/navigation/nav_mesh_world.h"

namespace engine {

NavMeshSurface::NavMeshSurface() : world_(&Ctx().Module<detail::NavMeshWorld>()) {
    world_->Add(*this);
}

NavMeshSurface::~NavMeshSurface() {
    // Goes through the pointer taken in the constructor, so the marker leaves the world it joined,
    // whatever context is current now.
    world_->Remove(*this);
}

NavMeshObstacle::NavMeshObstacle() : world_(&Ctx().Module<detail::NavMeshWorld>()) {
    world_->Add(*this);
}

NavMeshObstacle::~NavMeshObstacle() {
    world_->Remove(*this);
}

bool NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) {
    return Ctx().Module<detail::NavMeshWorld>().CalculatePath(from, to, path);
}

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 point, float maxDistance) {
    return Ctx().Module<detail::NavMeshWorld>().SamplePosition(point, maxDistance);
}

void NavMesh::Rebuild() {
    Ctx().Module<detail::NavMeshWorld>().RebuildAll();
}

int NavMesh::BuildCount() {
    return Ctx().Module<detail::NavMeshWorld>().BuildCount();
}

}  // namespace engine
