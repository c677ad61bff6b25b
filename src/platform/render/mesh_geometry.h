#pragma once
// Vertex data of the engine's primitive meshes, shared by bounds and by the desktop drawer.
//
// Sizes (local space, centred on the origin unless said):
//   Cube      1 x 1 x 1
//   Sphere    diameter 1
//   Cylinder  height 2 (y from -1 to 1), diameter 1, with caps
//   Capsule   height 2 (y from -1 to 1), diameter 1 (hemispheres of radius 0.5)
//   Plane     10 x 10 on XZ at y = 0, facing +Y (10 x 10 cells)
//   Quad      1 x 1 on XY at z = 0, facing -Z (towards a camera that looks along +Z)
//
// Winding: in the engine's left-handed space, triangles are clockwise when seen from the side
// they face, so cross(b - a, c - a) points along the outward normal. Drawn through
// Camera::GlViewProjection they are clockwise on screen: a GL drawer uses glFrontFace(GL_CW).

#include "platform/render/bounds.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class PrimitiveMesh { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

struct MeshGeometry {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;      ///< one per position, unit length
    std::vector<glm::vec2> uvs;          ///< one per position
    std::vector<std::uint32_t> indices;  ///< three per triangle

    /// The box of all positions (empty box at the origin when there are none).
    Bounds LocalBounds() const;
};

/// Builds the vertex data of a primitive (see the sizes above).
/// How finely a primitive's round surfaces (sphere, cylinder, capsule) are divided: in full, or
/// coarser for copies drawn small on screen.
enum class PrimitiveDetail { Full, Coarse };

MeshGeometry BuildPrimitiveGeometry(PrimitiveMesh primitive, PrimitiveDetail detail = PrimitiveDetail::Full);

/// "Cube", "Sphere", ... as the primitive's mesh is named.
std::string_view PrimitiveName(PrimitiveMesh primitive);

}  // namespace engine
