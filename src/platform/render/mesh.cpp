/*
 * Builds meshes through a mutable pointer and returns them as const. Primitives go through a
 * process-wide cache, while Create makes a new mesh on each call. Bounds are computed once, from
 * the full geometry.
 */
#include "platform/render/mesh.h"

#include <array>
#include <mutex>

namespace engine {

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveMesh primitive) {
    // Immutable data, so one copy serves every context of the process.
    static std::array<std::shared_ptr<const Mesh>, 6> cache;
    static std::mutex mutex;
    // Held through the build, so a second thread waits and then finds the slot filled.
    const std::lock_guard lock(mutex);
    auto& slot = cache[static_cast<std::size_t>(primitive)];
    if (!slot) {
        // The constructor is private, which rules out std::make_shared.
        auto mesh = std::shared_ptr<Mesh>(new Mesh());
        mesh->name_ = std::string(PrimitiveName(primitive));
        mesh->geometry_ = BuildPrimitiveGeometry(primitive);
        mesh->bounds_ = mesh->geometry_.LocalBounds();
        mesh->isPrimitive_ = true;
        mesh->primitive_ = primitive;
        slot = std::move(mesh);
    }
    return slot;
}

std::shared_ptr<const Mesh> Mesh::Create(std::string name, MeshGeometry geometry) {
    auto mesh = std::shared_ptr<Mesh>(new Mesh());
    mesh->name_ = std::move(name);
    mesh->geometry_ = std::move(geometry);
    mesh->bounds_ = mesh->geometry_.LocalBounds();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Create(std::string name, MeshGeometry geometry, MeshGeometry coarse) {
    auto mesh = std::shared_ptr<Mesh>(new Mesh());
    // Must run before name is moved from: "Rock" gives the coarse mesh the name "Rock (coarse)".
    mesh->coarse_ = Create(name + " (coarse)", std::move(coarse));
    mesh->name_ = std::move(name);
    mesh->geometry_ = std::move(geometry);
    mesh->bounds_ = mesh->geometry_.LocalBounds();
    return mesh;
}

}  // namespace engine
