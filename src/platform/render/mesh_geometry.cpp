/*
 * Generates positions, normals, uvs and triangle indices for the primitive shapes. A shape
 * function starts from an empty MeshGeometry and appends parts to it; each part offsets its
 * indices by the vertices already there. Parts do not share vertices, so an edge where two meet
 * can carry two normals. BuildPrimitiveGeometry picks the shape and then removes zero-area
 * triangles in one pass at the end.
 */
#include "platform/render/mesh_geometry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {
namespace {

// How finely round surfaces are divided: around the Y axis, and pole to pole of a sphere.
struct Tessellation {
    int segments;
    int rings;
};

// A full sphere is 24 x 16 cells, or 768 triangles before the poles are thinned out; a coarse one
// is 12 x 8, or 192.
Tessellation TessellationOf(PrimitiveDetail detail) {
    return detail == PrimitiveDetail::Coarse ? Tessellation{12, 8} : Tessellation{24, 16};
}

// Appends a grid of (columns + 1) x (rows + 1) vertices from `point(u, v)` with u, v in 0..1 and
// the triangles between them. Unflipped, the faces point along -cross(dP/du, dP/dv); `flip`
// turns them round.
template <class PointFn, class NormalFn>
void AddGrid(MeshGeometry& g, int columns, int rows, PointFn point, NormalFn normal, bool flip) {
    // Taken before any vertex is pushed, so that the indices below point at this grid and not at
    // earlier parts.
    const auto base = static_cast<std::uint32_t>(g.positions.size());
    // Both loops include the last value. On a round surface the column at u = 1 repeats the
    // positions of u = 0 but has its own uvs, so a texture does not run backwards across the seam.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            const float u = float(c) / float(columns);
            const float v = float(r) / float(rows);
            g.positions.push_back(point(u, v));
            // normal(u, v) may have any length except zero, which cannot be normalized.
            g.normals.push_back(glm::normalize(normal(u, v)));
            g.uvs.emplace_back(u, v);
        }
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The cell's corners are i0, i1 (next column), i2 (next row) and i3 (both). With 24
            // columns the stride is 25, so row 1, column 2 gives i0 = base + 27 and i2 = base +
            // 52.
            const std::uint32_t i0 = base + std::uint32_t(r) * stride + std::uint32_t(c);
            const std::uint32_t i1 = i0 + 1;
            const std::uint32_t i2 = i0 + stride;
            const std::uint32_t i3 = i2 + 1;
            if (flip)
                g.indices.insert(g.indices.end(), {i0, i1, i2, i1, i3, i2});
            else
                g.indices.insert(g.indices.end(), {i0, i2, i1, i1, i2, i3});
        }
}

// Drops triangles that collapsed to a point or a line (at the poles of a sphere).
void DropDegenerate(MeshGeometry& g) {
    std::vector<std::uint32_t> kept;
    kept.reserve(g.indices.size());
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const glm::vec3 a = g.positions[g.indices[i]];
        const glm::vec3 b = g.positions[g.indices[i + 1]];
        const glm::vec3 c = g.positions[g.indices[i + 2]];
        // The cross product's length is twice the triangle's area. In a sphere's top row i0 and i1
        // coincide, so the first triangle of each cell goes and the second stays. Vertices are
        // left in place, which keeps the remaining indices valid.
        if (glm::length(glm::cross(b - a, c - a)) < 1e-9f) continue;
        kept.insert(kept.end(), {g.indices[i], g.indices[i + 1], g.indices[i + 2]});
    }
    g.indices = std::move(kept);
}

// A point on a circle around the Y axis: u = 0 lies towards +Z and u = 0.25 towards +X. The
// triangle order in AddGrid and AddCap relies on this direction of turn.
glm::vec3 Around(float u, float radius, float y) {
    const float a = u * glm::two_pi<float>();
    return {std::sin(a) * radius, y, std::cos(a) * radius};
}

// A flat face spanned by `axisU` and `axisV` around `center`, facing `normal`.
void AddFace(MeshGeometry& g, glm::vec3 center, glm::vec3 axisU, glm::vec3 axisV, int cells,
             glm::vec3 normal) {
    // AddGrid faces along -cross(axisU, axisV) unless flipped. For the plane, X x Z is -Y, so the
    // dot with +Y is negative and no flip is needed.
    const bool flip = glm::dot(glm::cross(axisU, axisV), normal) > 0;
    AddGrid(
        g, cells, cells, [&](float u, float v) { return center + axisU * (u - 0.5f) + axisV * (v - 0.5f); },
        [&](float, float) { return normal; }, flip);
}

// A sphere band between polar angles theta0 and theta1 (0 = top) of radius r, its centre lifted
// by `lift`: the sphere, and the capsule's two hemispheres.
void AddSphereBand(MeshGeometry& g, int segments, float theta0, float theta1, int rings, float r,
                   float lift) {
    // A point on the unit sphere, which serves as the normal as it is and, once scaled and lifted,
    // as the position.
    auto at = [&](float u, float v) {
        const float theta = theta0 + (theta1 - theta0) * v;
        // sin(pi) is not quite 0 in floats: snap the poles so their triangles collapse exactly.
        const float ring = std::sin(theta);
        return Around(u, std::abs(ring) < 1e-5f ? 0.0f : ring, std::cos(theta));
    };
    AddGrid(
        g, segments, rings, [&](float u, float v) { return at(u, v) * r + glm::vec3(0, lift, 0); }, at,
        false);
}

void AddCap(MeshGeometry& g, int segments, float y, float radius, bool up) {
    // The index the centre vertex is about to get; rim vertex s follows at center + 1 + s.
    const auto center = static_cast<std::uint32_t>(g.positions.size());
    const glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
    g.positions.emplace_back(0, y, 0);
    g.normals.push_back(n);
    g.uvs.emplace_back(0.5f, 0.5f);
    // The rim gets its own vertices because its normals point along Y, while those of the side
    // wall point outwards. The last one repeats the first, so a + 1 exists for the final triangle.
    for (int s = 0; s <= segments; ++s) {
        const glm::vec3 p = Around(float(s) / float(segments), radius, y);
        g.positions.push_back(p);
        g.normals.push_back(n);
        g.uvs.emplace_back(0.5f + p.x, 0.5f + p.z);
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = center + 1 + std::uint32_t(s);
        // Rising s turns from +Z to +X, and Z x X is +Y, so this order faces up; the lower cap
        // swaps the last two indices.
        if (up)
            g.indices.insert(g.indices.end(), {center, a, a + 1});
        else
            g.indices.insert(g.indices.end(), {center, a + 1, a});
    }
}

// Each face has four vertices of its own, 24 in all, which keeps the normals flat and the edges
// sharp.
MeshGeometry Cube() {
    MeshGeometry g;
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    AddFace(g, x * 0.5f, z, y, 1, x);
    AddFace(g, -x * 0.5f, -z, y, 1, -x);
    AddFace(g, y * 0.5f, x, z, 1, y);
    AddFace(g, -y * 0.5f, x, -z, 1, -y);
    AddFace(g, z * 0.5f, -x, y, 1, z);
    AddFace(g, -z * 0.5f, x, y, 1, -z);
    return g;
}

MeshGeometry Sphere(Tessellation t) {
    MeshGeometry g;
    AddSphereBand(g, t.segments, 0, glm::pi<float>(), t.rings, 0.5f, 0);
    return g;
}

MeshGeometry Cylinder(Tessellation t) {
    MeshGeometry g;
    // v runs from the top (y = 1) to the bottom (y = -1); going downwards is what makes the
    // unflipped grid face outwards.
    AddGrid(
        g, t.segments, 1, [](float u, float v) { return Around(u, 0.5f, 1 - 2 * v); },
        [](float u, float) { return Around(u, 1, 0); }, false);
    AddCap(g, t.segments, 1, 0.5f, true);
    AddCap(g, t.segments, -1, 0.5f, false);
    return g;
}

// Stacked from the top: a hemisphere from y = 1 to 0.5, a wall down to -0.5, and a hemisphere down
// to -1. Each hemisphere takes half the rings, 8 in full detail.
MeshGeometry Capsule(Tessellation t) {
    MeshGeometry g;
    const float half = glm::half_pi<float>();
    AddSphereBand(g, t.segments, 0, half, t.rings / 2, 0.5f, 0.5f);
    AddGrid(
        g, t.segments, 1, [](float u, float v) { return Around(u, 0.5f, 0.5f - v); },
        [](float u, float) { return Around(u, 1, 0); }, false);
    AddSphereBand(g, t.segments, half, glm::pi<float>(), t.rings / 2, 0.5f, -0.5f);
    return g;
}

MeshGeometry Plane() {
    MeshGeometry g;
    AddFace(g, glm::vec3(0), glm::vec3(10, 0, 0), glm::vec3(0, 0, 10), 10, glm::vec3(0, 1, 0));
    return g;
}

MeshGeometry Quad() {
    MeshGeometry g;
    AddFace(g, glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), 1, glm::vec3(0, 0, -1));
    return g;
}

}  // namespace

Bounds MeshGeometry::LocalBounds() const {
    if (positions.empty()) return {};
    // Starts at a real vertex, not at the origin, so a mesh lying away from the origin does not
    // get a box stretched back to it.
    Bounds b(positions.front(), glm::vec3(0));
    for (const glm::vec3& p : positions) b.Encapsulate(p);
    return b;
}

MeshGeometry BuildPrimitiveGeometry(PrimitiveMesh primitive, PrimitiveDetail detail) {
    const Tessellation t = TessellationOf(detail);
    MeshGeometry g;
    switch (primitive) {
        case PrimitiveMesh::Cube:
            g = Cube();
            break;
        case PrimitiveMesh::Sphere:
            g = Sphere(t);
            break;
        case PrimitiveMesh::Cylinder:
            g = Cylinder(t);
            break;
        case PrimitiveMesh::Capsule:
            g = Capsule(t);
            break;
        case PrimitiveMesh::Plane:
            g = Plane();
            break;
        case PrimitiveMesh::Quad:
            g = Quad();
            break;
    }
    DropDegenerate(g);
    return g;
}

std::string_view PrimitiveName(PrimitiveMesh primitive) {
    switch (primitive) {
        case PrimitiveMesh::Cube:
            return "Cube";
        case PrimitiveMesh::Sphere:
            return "Sphere";
        case PrimitiveMesh::Cylinder:
            return "Cylinder";
        case PrimitiveMesh::Capsule:
            return "Capsule";
        case PrimitiveMesh::Plane:
            return "Plane";
        case PrimitiveMesh::Quad:
            return "Quad";
    }
    return "Mesh";
}

}  // namespace engine
