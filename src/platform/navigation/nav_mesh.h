#pragma once
// The navigation mesh of the current engine context and its queries. The mesh is built with
// Recast from the NavMeshSurface colliders, less what the NavMeshObstacle colliders block, for a
// walker of 0.3 m radius and 1.8 m height that climbs steps of up to 0.2 m. When marked
// colliders move, show, hide or switch between trigger and solid, or NavigationRebuild asks,
// the mesh is rebuilt once at the end of that frame; queries in between see the previous mesh.
// The first query before any build builds at once. Walkers follow the corners themselves.

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace engine {

enum class NavMeshPathStatus {
    Complete,  ///< the corners reach the target (within kArrivalDistance)
    Partial,   ///< the target can't be reached: the corners end at the nearest reachable point
    Invalid,   ///< no path: the start is off the mesh or there is no mesh
};

/// A path as corner points, the start first: straight lines between them stay on the mesh.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<glm::vec3> corners;

    void Clear() {
        status = NavMeshPathStatus::Invalid;
        corners.clear();
    }
};

class NavMesh {
public:
    static constexpr float kWalkerRadius = 0.3f;
    static constexpr float kWalkerHeight = 1.8f;
    static constexpr float kMaxClimb = 0.2f;
    /// How near (horizontally) a path's end must come to its target to be complete.
    static constexpr float kArrivalDistance = 0.3f;
    /// How far (horizontally) a start or target may lie from the mesh and still count as on it;
    /// a start farther off gives no path.
    static constexpr float kStartSearchDistance = 0.5f;

    /// The corner path from `from` to `to` into `path` (its storage reused); returns whether it
    /// is complete.
    static bool CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path);
    /// The nearest point on the mesh within `maxDistance` of `point`, if any.
    static std::optional<glm::vec3> SamplePosition(glm::vec3 point, float maxDistance);
    /// Rebuilds the whole mesh now.
    static void Rebuild();
    /// Builds and rebuilds of the mesh in this context so far.
    static int BuildCount();
};

}  // namespace engine
