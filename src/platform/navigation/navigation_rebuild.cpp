#include "platform/navigation/navigation_rebuild.h"

#include "platform/core/context.h"

namespace engine {
namespace {

struct RebuildRequests {
    int count = 0;
};

}  // namespace

void NavigationRebuild::FurnitureMoved() {
    ++Ctx().Module<RebuildRequests>().count;
}

int NavigationRebuild::RequestCount() {
    return Ctx().Module<RebuildRequests>().count;
}

}  // namespace engine
