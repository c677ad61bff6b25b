/*
 * Turns boxes into Detour tiles. GridFor lays a tile grid over the surfaces, CreateNavMesh makes
 * an empty mesh for it, and RebuildTile then fills one tile at a time, so a local change needs
 * only the tiles near it. Within a tile, the top faces are rasterised and obstacles added as spans
 * before Recast filters, erodes and outlines what is left. No state is kept between calls: the
 * same geometry, grid and settings must be passed for tiles that are to fit together.
 */
#include "platform/navigation/nav_mesh_builder.h"

#include "platform/app/log.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr unsigned short kWalkFlag = 1;
// Detour's default 32-bit references share their bits between salt, tile and polygon. 1024
// polygons take 10 bits and the salt needs at least 10, which leaves 12 for tiles: a grid of more
// than 4096 tiles is refused by init.
constexpr int kMaxPolysPerTile = 1 << 10;
constexpr int kVertsPerPoly = 6;

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// The y range of the height field: from below the lowest surface to well over the head of a
// walker on the highest one, so an obstacle clipped at the top still leaves no head room.
void VerticalRange(const NavGeometry& geometry, const NavSettings& settings, float& low, float& high) {
    low = 0;
    high = 0;
    bool first = true;
    for (const NavBox& box : geometry.surfaces) {
        const float lo = box.Min().y, hi = box.Max().y;
        low = first ? lo : std::min(low, lo);
        high = first ? hi : std::max(high, hi);
        first = false;
    }
    // A single floor from y = -0.1 to 0 and a walker of 1.8 m give a range of -1.1 to 2.8.
    low -= 1.0f;
    high += settings.height + 1.0f;
}

// The box's top face as two triangles in Recast's frame, wound so that Recast's normal points up.
void TopFace(const NavBox& box, std::vector<float>& verts) {
    // The half axis with the largest vertical part is taken as up, so a box lying on its side
    // still gives the face that is on top now.
    int up = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(box.axes[i].y) > std::abs(box.axes[up].y)) up = i;
    // An up axis that points down is flipped; otherwise an upside-down box would give its
    // underside.
    const glm::vec3 face = box.center + (box.axes[up].y >= 0 ? box.axes[up] : -box.axes[up]);
    const glm::vec3 a = box.axes[(up + 1) % 3], b = box.axes[(up + 2) % 3];
    glm::vec3 corners[4] = {ToRecast(face - a - b), ToRecast(face + a - b), ToRecast(face + a + b),
                            ToRecast(face - a + b)};
    // The mirrored Z and the choice of axes can both reverse the winding, so it is measured rather
    // than assumed. Swapping two opposite corners turns both triangles round. An unrotated box
    // gives a negative y here and is swapped; left as it was, its normal would point down and the
    // slope test would not mark it walkable.
    if (glm::cross(corners[1] - corners[0], corners[2] - corners[0]).y < 0) std::swap(corners[1], corners[3]);
    for (int i : {0, 1, 2, 0, 2, 3}) verts.insert(verts.end(), {corners[i].x, corners[i].y, corners[i].z});
}

bool Overlaps(const NavBox& box, glm::vec3 tileMin, glm::vec3 tileMax) {
    // The tile bounds are in Recast's frame: mirror the box's z range.
    const glm::vec3 lo = box.Min(), hi = box.Max();
    // Height is not compared, because each tile spans the grid's full y range. A box with z from 2
    // to 5 covers -5 to -2 in Recast's frame, so its high end gives the low bound. Touching edges
    // count as overlap.
    return lo.x <= tileMax.x && hi.x >= tileMin.x && -hi.z <= tileMax.z && -lo.z >= tileMin.z;
}

// Fills the columns of the height field whose centres lie in the box's footprint with a solid,
// unwalkable span over the box's height. An upright box uses its own footprint; a tilted one
// its bounds.
void FillObstacle(rcContext& ctx, rcHeightfield& hf, const NavBox& box, int flagMergeThreshold) {
    int up = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(box.axes[i].y) > std::abs(box.axes[up].y)) up = i;
    const glm::vec3 c = ToRecast(box.center);
    const glm::vec3 v = ToRecast(box.axes[up]);
    const glm::vec3 a = ToRecast(box.axes[(up + 1) % 3]), b = ToRecast(box.axes[(up + 2) % 3]);
    constexpr float kFlat = 1e-4f;
    const bool upright =
        std::abs(a.y) < kFlat && std::abs(b.y) < kFlat && std::abs(v.x) < kFlat && std::abs(v.z) < kFlat;
    const float halfY = upright ? std::abs(v.y) : std::abs(a.y) + std::abs(v.y) + std::abs(b.y);
    const float halfX = std::abs(a.x) + std::abs(v.x) + std::abs(b.x);
    const float halfZ = std::abs(a.z) + std::abs(v.z) + std::abs(b.z);
    // Footprint coordinates (u, w) of a point: d = u a + w b in the xz plane.
    const float det = a.x * b.z - a.z * b.x;
    // The determinant is the divisor below. A box scaled flat along a horizontal axis makes it
    // almost zero, and such a box is then tested by its bounds instead.
    const bool footprint = upright && std::abs(det) > 1e-8f;

    const float y0 = c.y - halfY - hf.bmin[1], y1 = c.y + halfY - hf.bmin[1];
    const float top = hf.bmax[1] - hf.bmin[1];
    // The field's height comes from the surfaces alone, so an obstacle may lie wholly above or
    // below it.
    if (y1 < 0 || y0 > top) return;
    // Rounding outwards keeps the span from being thinner than the box. With 0.05 m cells, heights
    // 1.02 to 1.04 become cells 20 to 21; the lower limit of smin + 1 gives a box of no height one
    // cell too.
    const int smin = std::clamp(static_cast<int>(std::floor(y0 / hf.ch)), 0, RC_SPAN_MAX_HEIGHT);
    const int smax = std::clamp(static_cast<int>(std::ceil(y1 / hf.ch)), smin + 1, RC_SPAN_MAX_HEIGHT);

    // Column ranges are cut to the field; a box beside it gives an empty range and the loops do
    // nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((c.x - halfX - hf.bmin[0]) / hf.cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((c.x + halfX - hf.bmin[0]) / hf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((c.z - halfZ - hf.bmin[2]) / hf.cs)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((c.z + halfZ - hf.bmin[2]) / hf.cs)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const float px = hf.bmin[0] + (static_cast<float>(x) + 0.5f) * hf.cs - c.x;
            const float pz = hf.bmin[2] + (static_cast<float>(z) + 0.5f) * hf.cs - c.z;
            if (footprint) {
                // Cramer's rule for d = u a + w b; the column is inside when both coordinates are
                // within [-1, 1]. With a = (1, 0) and b = (0, 0.5) in xz, the offset (0.8, 0.3)
                // gives u = 0.8 and w = 0.6, so it is filled.
                const float u = (px * b.z - pz * b.x) / det;
                const float w = (a.x * pz - a.z * px) / det;
                if (std::abs(u) > 1 || std::abs(w) > 1) continue;
            } else if (std::abs(px) > halfX || std::abs(pz) > halfZ) {
                continue;
            }
            rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                      RC_NULL_AREA, flagMergeThreshold);
        }
    }
}

}  // namespace

glm::vec3 NavBox::Min() const {
    // Each half axis adds its absolute part to the extent, which gives exact bounds for a rotated
    // box. A unit box turned 45 degrees about Y reaches 0.35 + 0.35, about 0.71, along x and z.
    const glm::vec3 extent = glm::abs(axes[0]) + glm::abs(axes[1]) + glm::abs(axes[2]);
    return center - extent;
}

glm::vec3 NavBox::Max() const {
    const glm::vec3 extent = glm::abs(axes[0]) + glm::abs(axes[1]) + glm::abs(axes[2]);
    return center + extent;
}

void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavGrid GridFor(const NavGeometry& geometry, const NavSettings& settings) {
    NavGrid grid;
    // The default grid has no tiles, which Empty() reports; the front() calls below need at least
    // one surface.
    if (geometry.surfaces.empty()) return grid;
    glm::vec3 lo = geometry.surfaces.front().Min(), hi = geometry.surfaces.front().Max();
    // Obstacles are left out, so moving one never changes the grid and never forces a new mesh.
    for (const NavBox& box : geometry.surfaces) {
        lo = glm::min(lo, box.Min());
        hi = glm::max(hi, box.Max());
    }
    VerticalRange(geometry, settings, lo.y, hi.y);
    // The mirror swaps the ends of the z range: world z from 2 to 10 becomes -10 to -2.
    grid.bmin = {lo.x, lo.y, -hi.z};
    grid.bmax = {hi.x, hi.y, -lo.z};
    grid.tileSize = settings.cellSize * static_cast<float>(settings.tileCells);
    // Rounded up, so the last tile may stick out past the surfaces: 10 m at 4.8 m a tile gives 3
    // tiles. A surface with no width still gets one.
    grid.tilesX = std::max(1, static_cast<int>(std::ceil((grid.bmax.x - grid.bmin.x) / grid.tileSize)));
    grid.tilesZ = std::max(1, static_cast<int>(std::ceil((grid.bmax.z - grid.bmin.z) / grid.tileSize)));
    return grid;
}

NavMeshPtr CreateNavMesh(const NavGrid& grid, const NavSettings&) {
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh) {
        Debug::LogError("Navigation: could not allocate the navigation mesh");
        return nullptr;
    }
    dtNavMeshParams params{};
    params.orig[0] = grid.bmin.x;
    params.orig[1] = grid.bmin.y;
    params.orig[2] = grid.bmin.z;
    params.tileWidth = grid.tileSize;
    params.tileHeight = grid.tileSize;
    // One slot for each grid cell is enough, since RebuildTile puts every tile on layer 0.
    params.maxTiles = grid.tilesX * grid.tilesZ;
    params.maxPolys = kMaxPolysPerTile;
    if (dtStatusFailed(mesh->init(&params))) {
        Debug::LogErrorf("Navigation: could not set up a mesh of {} x {} tiles", grid.tilesX, grid.tilesZ);
        return nullptr;
    }
    return mesh;
}

bool RebuildTile(dtNavMesh& mesh, const NavGeometry& geometry, const NavGrid& grid,
                 const NavSettings& settings, int tx, int tz) {
    // The old tile goes first, so a tile that turns out empty or fails to build leaves a hole and
    // not outdated ground. Where there is no tile the reference is 0, which removeTile rejects
    // without changing anything.
    mesh.removeTile(mesh.getTileRefAt(tx, tz, 0), nullptr, nullptr);

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.maxSlope;
    // Metres become whole cells, rounded against the walker: height and radius up, climb down. The
    // default settings give 36 cells of height, 4 of climb and 3 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.height / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.radius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 0.9f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.tileSize = settings.tileCells;
    // The tile is built with a margin of its neighbours' geometry, so that erosion and regions
    // near its edge take account of what lies beyond. With a radius of 3 cells the border is 6,
    // and the field is 48 + 2 * 6 = 60 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = 6 * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;

    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    const glm::vec3 tileMin{grid.bmin.x + static_cast<float>(tx) * grid.tileSize, grid.bmin.y,
                            grid.bmin.z + static_cast<float>(tz) * grid.tileSize};
    const glm::vec3 tileMax{tileMin.x + grid.tileSize, grid.bmax.y, tileMin.z + grid.tileSize};
    const glm::vec3 fieldMin{tileMin.x - border, tileMin.y, tileMin.z - border};
    const glm::vec3 fieldMax{tileMax.x + border, tileMax.y, tileMax.z + border};
    cfg.bmin[0] = fieldMin.x;
    cfg.bmin[1] = fieldMin.y;
    cfg.bmin[2] = fieldMin.z;
    cfg.bmax[0] = fieldMax.x;
    cfg.bmax[1] = fieldMax.y;
    cfg.bmax[2] = fieldMax.z;

    std::vector<float> verts;
    for (const NavBox& box : geometry.surfaces)
        if (Overlaps(box, fieldMin, fieldMax)) TopFace(box, verts);
    // No ground here counts as success, and the old tile is already gone.
    if (verts.empty()) return true;

    // False turns off Recast's own logging and timers; failed steps are reported by the lambda
    // below.
    rcContext ctx(false);
    auto fail = [&](const char* step) {
        Debug::LogErrorf("Navigation: tile ({}, {}) failed at {}", tx, tz, step);
        return false;
    };
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the height field");

    // Nine floats make a triangle, so the 18 floats of one top face make two. Vertices are not
    // shared, which is why the indices simply count up.
    const int triangles = static_cast<int>(verts.size() / 9);
    std::vector<int> indices(static_cast<std::size_t>(triangles) * 3);
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    // Triangles start unwalkable; the next call marks just those within the slope limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangles), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), triangles * 3, indices.data(),
                            triangles, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), triangles * 3, indices.data(), areas.data(), triangles,
                              *solid, cfg.walkableClimb))
        return fail("the surfaces");
    for (const NavBox& box : geometry.obstacles)
        if (Overlaps(box, fieldMin, fieldMax)) FillObstacle(ctx, *solid, box, cfg.walkableClimb);

    // Surfaces and obstacles must all be in the field by now: these filters judge steps, ledges
    // and head room from the spans above and beside each other.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return fail("the compact height field");
    // The compact field holds its own data, so the larger solid one can be freed early.
    solid.reset();
    // Pulls the walkable area back by the walker's radius from walls and edges, so a path for the
    // walker's centre keeps its body clear. It must come before the regions, which are made from
    // what remains.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("the erosion");
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("the distance field");
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("the regions");

    std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return fail("the contours");
    // Nothing left after filtering and erosion, as on a ledge narrower than the walker, is a valid
    // empty tile.
    if (contours->nconts == 0) return true;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return fail("the polygons");
    if (polys->npolys == 0) return true;
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return fail("the detail mesh");

    // One kind of area: every walkable polygon can be walked.
    for (int i = 0; i < polys->npolys; ++i) {
        // The flag must be read from the area before the area is reset. A polygon with flag 0
        // shares no bit with the query filter, so searches pass it by.
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
        polys->areas[i] = 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the walker's sizes in metres, unlike the cell counts in cfg.
    params.walkableHeight = settings.height;
    params.walkableRadius = settings.radius;
    params.walkableClimb = settings.maxClimb;
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // These bounds come from the polygon mesh and leave out the border, unlike cfg.bmin and
    // cfg.bmax.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("the tile data");
    // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added, and frees it when the
    // tile is removed. If adding fails the data is still ours to free.
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return fail("adding the tile");
    }
    return true;
}

}  // namespace engine::detail
