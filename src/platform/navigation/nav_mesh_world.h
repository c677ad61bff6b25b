#pragma once
// Internal: the navigation mesh of one engine context (Ctx().Module<NavMeshWorld>()). Keeps the
// marker components, compares their colliders with the last build at the end of every frame and
// rebuilds the tiles the changes touch, and answers the queries of NavMesh with Detour.

#include "platform/core/object_id.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_builder.h"
#include "platform/physics/collider.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

class dtNavMeshQuery;

namespace engine {

class Component;
class NavMeshObstacle;
class NavMeshSurface;

namespace detail {

struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
};

class NavMeshWorld {
public:
    NavMeshWorld();
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    // [SECTION] Markers register themselves
    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);

    // [SECTION] Builds
    /// Asks for a rebuild at the end of this frame, whether or not a change is seen.
    void RequestRebuild();
    int RequestCount() const { return requestCount_; }
    int BuildCount() const { return buildCount_; }
    /// End of frame: rebuilds once if marked colliders changed or a rebuild was asked for.
    void EndOfFrame();
    /// Rebuilds every tile now.
    void RebuildAll();

    // [SECTION] Queries
    bool CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path);
    std::optional<glm::vec3> SamplePosition(glm::vec3 point, float maxDistance);

private:
    // One marked collider as the mesh sees it. Colliders that don't count keep no pose, so a
    // carried piece (a trigger) can move without rebuilds.
    struct Entry {
        ObjectId collider;
        bool obstacle = false;
        bool counts = false;
        glm::mat4 matrix{1};
        ShapeDesc shape;
        glm::vec3 center{0};
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    void Gather(std::vector<Entry>& entries) const;
    void Collect(const Component& marker, bool obstacle, std::vector<Entry>& entries) const;
    void Rebuild(bool force);
    // Rebuilds all tiles, or those the changes since `previous` touch (all when a request saw
    // no change).
    void BuildTiles(bool all, bool requested, const std::vector<Entry>& previous);
    void MakeGeometry();
    bool EnsureBuilt();

    NavSettings settings_;
    std::vector<Component*> markers_;
    std::vector<bool> markerIsObstacle_;
    std::vector<Entry> built_;    // as of the last build
    std::vector<Entry> scratch_;  // this frame's, storage reused
    NavGeometry geometry_;
    NavGrid grid_;
    NavMeshPtr mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    bool everBuilt_ = false;
    bool requested_ = false;
    int requestCount_ = 0;
    int buildCount_ = 0;
};

}  // namespace detail
}  // namespace engine
