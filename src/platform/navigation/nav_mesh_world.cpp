/*
 * Keeps the navigation mesh in step with the marked colliders and answers path and position
 * queries on it. At the end of a frame Gather takes a snapshot of the colliders into scratch_,
 * which is compared with built_, the snapshot behind the present mesh. If they differ,
 * MakeGeometry turns the snapshot into boxes, BuildTiles rebuilds the tiles they touch, and the
 * two snapshots are swapped. Queries go through EnsureBuilt, which builds at once if nothing has
 * been built yet. The query object points into the mesh, so the two are made and dropped together.
 */
#include "platform/navigation/nav_mesh_world.h"

#include "platform/app/log.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/nav_mesh_surface.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::detail {
namespace {

// Limits of one path search. One that runs out of nodes or polygons ends at the last polygon it
// could store, and CalculatePath then reports it as partial.
constexpr int kMaxNodes = 4096;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
// How far above or below the mesh a target may lie and still be reached.
constexpr float kArrivalHeight = 0.5f;
// How far above or below the mesh a start may lie.
constexpr float kStartSearchHeight = 1.0f;

// The box a collider's shape fills, before its object's pose: half extents on the local axes.
glm::vec3 HalfExtents(const ShapeDesc& shape) {
    switch (shape.kind) {
        case ShapeDesc::Kind::Box:
            return shape.size * 0.5f;
        case ShapeDesc::Kind::Sphere:
            return glm::vec3(shape.radius);
        case ShapeDesc::Kind::Capsule: {
            glm::vec3 half(shape.radius);
            // The height includes the round ends, so half of it is never less than the radius.
            // Radius 0.5 and height 2 give 1 along the capsule's axis; height 0.6 gives 0.5, a
            // sphere.
            half[std::clamp(shape.direction, 0, 2)] = std::max(shape.radius, shape.height * 0.5f);
            return half;
        }
    }
    return glm::vec3(0.5f);
}

NavBox BoxOf(const glm::mat4& matrix, const ShapeDesc& shape, glm::vec3 center) {
    NavBox box;
    box.center = glm::vec3(matrix * glm::vec4(center, 1));
    const glm::vec3 half = HalfExtents(shape);
    // The first three matrix columns are the object's axes with rotation and scale in them, so the
    // box turns and stretches with the object: a half extent of 0.5 at scale 2 gives a vector of
    // length 1.
    for (int i = 0; i < 3; ++i) box.axes[i] = glm::vec3(matrix[i]) * half[i];
    return box;
}

dtQueryFilter WalkFilter() {
    dtQueryFilter filter;
    // A polygon passes if it has any flag at all, which keeps out those RebuildTile left at 0.
    filter.setIncludeFlags(0xffff);
    filter.setExcludeFlags(0);
    return filter;
}

std::array<float, 3> Rc(glm::vec3 world) {
    const glm::vec3 p = ToRecast(world);
    return {p.x, p.y, p.z};
}

float HorizontalDistance(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

void QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavMeshWorld::NavMeshWorld() {
    EngineContext& context = Ctx();
    // Both hooks hold `this`, so the world must still exist whenever they run.
    context.hooks.beforeDestroy.push_back([this] { EndOfFrame(); });
    // The next scene's first query builds its mesh at once.
    context.hooks.sceneUnloading.push_back([this] {
        // The query is dropped before the mesh it points into. The markers stay listed, since each
        // one removes itself in its destructor.
        query_.reset();
        mesh_.reset();
        built_.clear();
        everBuilt_ = false;
    });
}

NavMeshWorld::~NavMeshWorld() = default;

// [SECTION] Markers

void NavMeshWorld::Add(NavMeshSurface& surface) {
    // markers_ and markerIsObstacle_ are parallel lists: each change to one needs the same change
    // to the other. Nothing is built here; the next snapshot picks the marker up.
    markers_.push_back(&surface);
    markerIsObstacle_.push_back(false);
}

void NavMeshWorld::Add(NavMeshObstacle& obstacle) {
    markers_.push_back(&obstacle);
    markerIsObstacle_.push_back(true);
}

void NavMeshWorld::Remove(NavMeshSurface& surface) {
    const auto it = std::find(markers_.begin(), markers_.end(), &surface);
    if (it == markers_.end()) return;
    // The flag goes first because its index is worked out from `it`, which the erase from markers_
    // invalidates. The colliders of the removed marker are then missing from the next snapshot,
    // and BuildTiles treats them as changed.
    markerIsObstacle_.erase(markerIsObstacle_.begin() + (it - markers_.begin()));
    markers_.erase(it);
}

void NavMeshWorld::Remove(NavMeshObstacle& obstacle) {
    const auto it = std::find(markers_.begin(), markers_.end(), &obstacle);
    if (it == markers_.end()) return;
    markerIsObstacle_.erase(markerIsObstacle_.begin() + (it - markers_.begin()));
    markers_.erase(it);
}

void NavMeshWorld::Collect(const Component& marker, bool obstacle, std::vector<Entry>& entries) const {
    // A marker still being made is not on its object yet.
    if (marker.CreationSeq() == 0) return;
    const GameObject& object = marker.GetGameObject();
    const bool live = !marker.IsDestroying() && !object.IsDestroying() && object.ActiveInHierarchy();
    bool poseRead = false;
    glm::mat4 matrix(1);
    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || collider->IsDestroying()) continue;
        Entry entry;
        entry.collider = collider->GetInstanceId();
        entry.obstacle = obstacle;
        // A collider that doesn't count is still listed, without pose or shape, so that BuildTiles
        // can match it by id with its earlier or later state.
        entry.counts = live && collider->Enabled() && !collider->isTrigger;
        if (entry.counts) {
            // The matrix is worked out at most once per object, and not at all when none of its
            // colliders counts.
            if (!poseRead) matrix = object.GetTransform().LocalToWorldMatrix();
            poseRead = true;
            entry.matrix = matrix;
            entry.shape = collider->Shape();
            entry.center = collider->center;
        }
        entries.push_back(entry);
    }
}

void NavMeshWorld::Gather(std::vector<Entry>& entries) const {
    entries.clear();
    for (std::size_t i = 0; i < markers_.size(); ++i) Collect(*markers_[i], markerIsObstacle_[i], entries);
}

// [SECTION] Builds

void NavMeshWorld::RequestRebuild() {
    // Only leaves a note for EndOfFrame, so several requests in a frame cost one rebuild.
    ++requestCount_;
    requested_ = true;
}

void NavMeshWorld::EndOfFrame() {
    const bool force = requested_;
    requested_ = false;
    // Testing built_ as well matters when the last marker has gone: its colliders are still in the
    // old snapshot, and one more rebuild is needed to take them off the mesh.
    if (markers_.empty() && built_.empty() && !force) return;
    Rebuild(force);
}

void NavMeshWorld::RebuildAll() {
    Gather(scratch_);
    MakeGeometry();
    // With `all` set nothing is compared, so the previous snapshot can be empty.
    BuildTiles(true, true, {});
    built_.swap(scratch_);
}

void NavMeshWorld::MakeGeometry() {
    geometry_.surfaces.clear();
    geometry_.obstacles.clear();
    for (const Entry& entry : scratch_) {
        if (!entry.counts) continue;
        (entry.obstacle ? geometry_.obstacles : geometry_.surfaces)
            .push_back(BoxOf(entry.matrix, entry.shape, entry.center));
    }
}

void NavMeshWorld::Rebuild(bool force) {
    Gather(scratch_);
    if (!force && everBuilt_ && scratch_ == built_) return;
    MakeGeometry();
    BuildTiles(!everBuilt_, force, built_);
    // BuildTiles reads built_ as the previous state, so the swap has to wait until it returns. The
    // old entries stay in scratch_ as storage for the next Gather.
    built_.swap(scratch_);
}

void NavMeshWorld::BuildTiles(bool all, bool requested, const std::vector<Entry>& previous) {
    const NavGrid grid = GridFor(geometry_, settings_);
    // Tiles are placed relative to the grid's corner, so a surface that changes the outer bounds
    // needs a new mesh. One that moves inside them dirties only nearby tiles.
    const bool newGrid = !mesh_ || grid != grid_;
    std::vector<NavBox> dirty;
    if (!newGrid && !all) {
        // The boxes of the colliders that changed, where they were and where they are now.
        auto counted = [&dirty](const Entry& e) {
            if (e.counts) dirty.push_back(BoxOf(e.matrix, e.shape, e.center));
        };
        for (const Entry& now : scratch_) {
            const auto was = std::find_if(previous.begin(), previous.end(),
                                          [&now](const Entry& e) { return e.collider == now.collider; });
            // A changed collider adds its old box as well as its new one. A crate moved from x = 2
            // to x = 20 must free the tiles at 2 and block those at 20.
            if (was != previous.end() && *was == now) continue;
            counted(now);
            if (was != previous.end()) counted(*was);
        }
        // Colliders that are gone from the new snapshot leave only their old box to rebuild.
        for (const Entry& was : previous) {
            const bool kept = std::any_of(scratch_.begin(), scratch_.end(),
                                          [&was](const Entry& e) { return e.collider == was.collider; });
            if (!kept) counted(was);
        }
        // A request with no change seen rebuilds everything (something unmarked may have
        // changed); entries that only changed order change nothing.
        if (dirty.empty() && !requested) return;
        // A request that comes with changes rebuilds just the changed places; all tiles are done
        // only when nothing was seen to change.
        all = dirty.empty();
    }

    ++buildCount_;
    // Set before the steps that can stop early, so a build with no surfaces or a failed one still
    // counts as done and isn't tried again by every query.
    everBuilt_ = true;
    if (newGrid) {
        query_.reset();
        mesh_.reset();
        grid_ = grid;
        // Without surfaces mesh_ stays null, and queries find nothing.
        if (grid.Empty()) return;
        mesh_ = CreateNavMesh(grid, settings_);
        if (!mesh_) return;
        query_.reset(dtAllocNavMeshQuery());
        if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kMaxNodes))) {
            Debug::LogError("Navigation: could not set up the path queries");
            // Both are dropped, so a mesh never stays behind without its query.
            query_.reset();
            mesh_.reset();
            return;
        }
        // The new mesh has no tiles yet, so marking only the changed ones would leave gaps.
        all = true;
    }
    if (!mesh_) return;

    if (all) {
        for (int tz = 0; tz < grid_.tilesZ; ++tz)
            for (int tx = 0; tx < grid_.tilesX; ++tx)
                RebuildTile(*mesh_, geometry_, grid_, settings_, tx, tz);
        return;
    }
    // A change reaches the tiles within the walker's radius and Recast's border of it.
    const float reach = settings_.radius + 4 * settings_.cellSize;
    // With the default settings `reach` is 0.7 m: the 0.6 m border of a tile and one cell to
    // spare. Marking first means a tile touched by several boxes is rebuilt once.
    std::vector<bool> marked(static_cast<std::size_t>(grid_.tilesX * grid_.tilesZ), false);
    for (const NavBox& box : dirty) {
        const glm::vec3 lo = box.Min(), hi = box.Max();
        auto tile = [this](float v, float origin, int count) {
            // Clamped, so a box beyond the grid marks edge tiles instead of indexing outside the
            // list. With origin 0 and 4.8 m tiles, a box over x from 5.3 to 6 is widened to 4.6 to
            // 6.7 and marks tiles 0 and 1.
            return std::clamp(static_cast<int>(std::floor((v - origin) / grid_.tileSize)), 0, count - 1);
        };
        const int x0 = tile(lo.x - reach, grid_.bmin.x, grid_.tilesX);
        const int x1 = tile(hi.x + reach, grid_.bmin.x, grid_.tilesX);
        // Tile rows run along Recast's mirrored z, so the box's high z gives the first row.
        const int z0 = tile(-hi.z - reach, grid_.bmin.z, grid_.tilesZ);
        const int z1 = tile(-lo.z + reach, grid_.bmin.z, grid_.tilesZ);
        for (int tz = z0; tz <= z1; ++tz)
            for (int tx = x0; tx <= x1; ++tx) marked[static_cast<std::size_t>(tz * grid_.tilesX + tx)] = true;
    }
    for (int tz = 0; tz < grid_.tilesZ; ++tz)
        for (int tx = 0; tx < grid_.tilesX; ++tx)
            if (marked[static_cast<std::size_t>(tz * grid_.tilesX + tx)])
                RebuildTile(*mesh_, geometry_, grid_, settings_, tx, tz);
}

bool NavMeshWorld::EnsureBuilt() {
    // Tests everBuilt_ and not mesh_, so a scene without ground isn't rebuilt on each query.
    if (!everBuilt_) RebuildAll();
    return mesh_ && query_;
}

// [SECTION] Queries

bool NavMeshWorld::CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) {
    // Cleared first, so each early return below leaves an Invalid path with no corners.
    path.Clear();
    if (!EnsureBuilt()) return false;
    const dtQueryFilter filter = WalkFilter();

    const std::array<float, 3> startTarget = Rc(from), endTarget = Rc(to);
    const float startExtents[3] = {NavMesh::kStartSearchDistance, kStartSearchHeight,
                                   NavMesh::kStartSearchDistance};
    // Detour answers with the nearest polygon whose bounds meet the search box, however far its
    // nearest point: only a point within the search distance counts as near.
    auto near = [](const float* found, const std::array<float, 3>& target) {
        return std::hypot(found[0] - target[0], found[2] - target[2]) <= NavMesh::kStartSearchDistance;
    };
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    query_->findNearestPoly(startTarget.data(), startExtents, &filter, &startRef, start);
    // The reference is tested before the point, which is only meaningful when a polygon was found.
    if (!startRef || !near(start, startTarget)) return false;
    query_->findNearestPoly(endTarget.data(), startExtents, &filter, &endRef, end);
    if (!endRef || !near(end, endTarget)) {
        // Far from the mesh: head for the nearest polygon anywhere.
        const float wide[3] = {grid_.bmax.x - grid_.bmin.x + std::abs(endTarget[0]),
                               grid_.bmax.y - grid_.bmin.y + std::abs(endTarget[1]),
                               grid_.bmax.z - grid_.bmin.z + std::abs(endTarget[2])};
        query_->findNearestPoly(endTarget.data(), wide, &filter, &endRef, end);
        if (!endRef) return false;
    }

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus found =
        query_->findPath(startRef, endRef, start, end, &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return false;
    // When the target can't be reached, findPath still succeeds with a route to the polygon
    // nearest to it. A route cut off at kMaxPathPolys shows up as a last polygon other than
    // endRef.
    const bool reached = polys[polyCount - 1] == endRef && !dtStatusDetail(found, DT_PARTIAL_RESULT);
    // The end point must lie on the last polygon of the route, so it moves to the spot there
    // closest to the target.
    if (!reached) query_->closestPointOnPoly(polys[polyCount - 1], endTarget.data(), end, nullptr);

    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    // Pulls the route tight through the polygons, leaving points only at the start, the turns and
    // the end.
    if (dtStatusFailed(query_->findStraightPath(start, end, polys, polyCount, corners, nullptr, nullptr,
                                                &cornerCount, kMaxCorners)) ||
        cornerCount == 0)
        return false;
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromRecast(corners + 3 * i));

    const glm::vec3 last = path.corners.back();
    // Measured to the target asked for, not to the point found on the mesh. A target 0.4 m outside
    // the edge passes the 0.5 m search above, yet its path is Partial because 0.4 is more than
    // kArrivalDistance.
    const bool arrived = HorizontalDistance(last, to) <= NavMesh::kArrivalDistance &&
                         std::abs(last.y - to.y) <= kArrivalHeight;
    path.status = reached && arrived ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return path.status == NavMeshPathStatus::Complete;
}

std::optional<glm::vec3> NavMeshWorld::SamplePosition(glm::vec3 point, float maxDistance) {
    // Written as a negated comparison so that NaN is turned away along with negative distances.
    if (!EnsureBuilt() || !(maxDistance >= 0)) return std::nullopt;
    const dtQueryFilter filter = WalkFilter();
    const std::array<float, 3> target = Rc(point);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(target.data(), extents, &filter, &ref, nearest);
    if (!ref) return std::nullopt;
    const glm::vec3 hit = FromRecast(nearest);
    // The search area is a box, whose corners lie farther off than maxDistance. For a distance of
    // 1, a point 0.9 away along both x and z is about 1.27 off and is refused.
    if (glm::distance(hit, point) > maxDistance) return std::nullopt;
    return hit;
}

}  // namespace engine::detail
