/*
 * Passes both calls to the NavMeshWorld of the current engine context, so requests and their count
 * are kept per context.
 */
#include "platform/navigation/navigation_rebuild.h"

#include "platform/core/context.h"
#include "platform/navigation/nav_mesh_world.h"

namespace engine {

void NavigationRebuild::FurnitureMoved() {
    Ctx().Module<detail::NavMeshWorld>().RequestRebuild();
}

int NavigationRebuild::RequestCount() {
    return Ctx().Module<detail::NavMeshWorld>().RequestCount();
}

}  // namespace engine
