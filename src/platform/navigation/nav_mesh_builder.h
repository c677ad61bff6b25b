#pragma once
// Internal: builds navigation mesh tiles with Recast from boxes. Walkable surfaces give their top
// faces; obstacles are filled into the height field as solid, unwalkable columns, so the walker's
// radius keeps clear of them and their undersides count as head room.
//
// Recast works in a right-handed, y-up frame; ours is left-handed (+Z forward). Mirroring Z maps
// one onto the other, so ToRecast/FromRecast are the only places that know it: every point given
// to Recast or Detour goes through them, and triangle winding is checked after the mirror.

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

class dtNavMesh;

namespace engine::detail {

/// Walker and grid settings of the mesh.
struct NavSettings {
    float cellSize = 0.1f;     ///< horizontal cell (m)
    float cellHeight = 0.05f;  ///< vertical cell (m)
    float radius = 0.3f;       ///< walker radius (m)
    float height = 1.8f;       ///< walker height (m)
    float maxClimb = 0.2f;     ///< highest step (m)
    float maxSlope = 45.0f;    ///< steepest walkable surface (degrees)
    int tileCells = 48;        ///< tile edge in cells
};

/// A box in world space: its centre and three half-extent vectors (its scaled local axes).
struct NavBox {
    glm::vec3 center{0};
    glm::vec3 axes[3]{{0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f}};

    glm::vec3 Min() const;
    glm::vec3 Max() const;
};

struct NavGeometry {
    std::vector<NavBox> surfaces;
    std::vector<NavBox> obstacles;
};

/// The tile grid over the walkable surfaces, in Recast's frame.
struct NavGrid {
    glm::vec3 bmin{0};
    glm::vec3 bmax{0};
    int tilesX = 0;
    int tilesZ = 0;
    float tileSize = 0;

    bool Empty() const { return tilesX == 0 || tilesZ == 0; }
    friend bool operator==(const NavGrid&, const NavGrid&) = default;
};

inline glm::vec3 ToRecast(glm::vec3 p) {
    return {p.x, p.y, -p.z};
}
inline glm::vec3 FromRecast(const float* p) {
    return {p[0], p[1], -p[2]};
}

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

/// The grid that covers the surfaces (empty when there are none).
NavGrid GridFor(const NavGeometry& geometry, const NavSettings& settings);
/// An empty tiled mesh for the grid, or null (logged) when Detour refuses it.
NavMeshPtr CreateNavMesh(const NavGrid& grid, const NavSettings& settings);
/// Builds tile (tx, tz) from the geometry and puts it in the mesh in place of the one there.
/// A tile with no walkable area is left empty. False (logged) when a step failed.
bool RebuildTile(dtNavMesh& mesh, const NavGeometry& geometry, const NavGrid& grid,
                 const NavSettings& settings, int tx, int tz);

}  // namespace engine::detail
