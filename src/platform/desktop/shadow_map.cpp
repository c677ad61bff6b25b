#include "platform/desktop/shadow_map.h"

#include "platform/app/log.h"
#include "platform/core/game_object.h"
#include "platform/desktop/gl_mesh_cache.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// A caster only a few texels of the map across leaves the same mark in it whatever its shape,
// so a detailed small mesh (a fruit's sphere, a can's cylinder: hundreds of triangles) is drawn
// there as its box, which spares a software driver nearly all of its triangles.
constexpr float kStandInTexels = 4;
constexpr GLsizei kDetailedIndices = 3 * 48;
// Up to this many texels across, a mesh with a coarser copy casts with the copy.
constexpr float kCoarseTexels = 16;

// The model matrix that puts the unit box over a mesh's local box `local` placed by `model`.
glm::mat4 StandInModel(const glm::mat4& model, const Bounds& local, const Bounds& unitBox) {
    const glm::vec3 unitSize = glm::max(unitBox.Size(), glm::vec3(1e-6f));
    return model * glm::translate(glm::mat4(1), local.center) *
           glm::scale(glm::mat4(1), local.Size() / unitSize) * glm::translate(glm::mat4(1), -unitBox.center);
}

}  // namespace

ShadowMap::~ShadowMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
}

bool ShadowMap::Init() {
    return depth_.Build("shadow depth", kInstancedPositionVertex, kDepthFragment);
}

bool ShadowMap::Ensure(int size) {
    if (framebuffer_ && size == size_) return true;
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // Outside the map nothing is in shadow.
    const float border[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Debug::LogWarningf("shadows: a {} shadow map is refused by the driver; no shadows", size);
        glDeleteFramebuffers(1, &framebuffer_);
        framebuffer_ = 0;
        return false;
    }
    size_ = size;
    return true;
}

bool ShadowMap::Render(const std::vector<MeshRenderer*>& renderers, const Camera& camera, const Light& sun,
                       float distance, int size, GlMeshCache& meshes) {
    if (!depth_.IsValid() || distance <= 0 || !Ensure(size)) return false;
    const Transform& eye = camera.GetTransform();
    // A sphere around the part of the view within the shadow distance.
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float farHalf = std::sqrt(1 + tanHalf * tanHalf * (1 + camera.Aspect() * camera.Aspect()));
    const float radius = std::max(distance * 0.5f * farHalf, distance * 0.5f) * 1.05f;
    glm::vec3 center = eye.Position() + eye.Forward() * (distance * 0.5f);

    const glm::vec3 direction = glm::normalize(sun.Direction());
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 rotation = glm::lookAt(glm::vec3(0), direction, up);
    // Move the square in whole texels of the map.
    texelWorld_ = 2 * radius / float(size);
    glm::vec3 local = glm::vec3(rotation * glm::vec4(center, 1));
    local.x = std::floor(local.x / texelWorld_) * texelWorld_;
    local.y = std::floor(local.y / texelWorld_) * texelWorld_;
    center = glm::vec3(glm::inverse(rotation) * glm::vec4(local, 1));
    // Casters up to 60 units towards the sun from the square still throw their shadow into it.
    const float reach = 60;
    const glm::mat4 view = glm::lookAt(center - direction * (radius + reach), center, up);
    const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2 * radius + reach);
    const glm::mat4 lightViewProjection = projection * view;
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
    matrix_ = toTexture * lightViewProjection;

    // The casters: opaque renderers whose boxes reach the square's column.
    struct Caster {
        const GlMeshCache::GpuMesh* mesh;
        MeshInstance instance;
    };
    std::vector<Caster> casters;
    const float keep = radius + reach;
    static const std::shared_ptr<const Mesh> unitBox = Mesh::Primitive(PrimitiveMesh::Cube);
    const GlMeshCache::GpuMesh* standIn = meshes.Get(unitBox);
    const float standInSize = kStandInTexels * texelWorld_;
    for (const MeshRenderer* renderer : renderers) {
        const Material* material = renderer->SharedMaterial().get();
        if (material && material->IsTransparent()) continue;
        glm::mat4 model = renderer->GetTransform().LocalToWorldMatrix();
        const Bounds& local = renderer->SharedMesh()->LocalBounds();
        const Bounds box = local.Transformed(model);
        const glm::vec3 offset = box.center - center;
        const float along = glm::dot(offset, direction);
        const float across = glm::length(offset - direction * along);
        if (across > radius + glm::length(box.extents) || std::abs(along) > keep + glm::length(box.extents))
            continue;
        const glm::vec3 size = box.Size();
        const float width = std::max({size.x, size.y, size.z});
        const std::shared_ptr<const Mesh>& mesh = renderer->SharedMesh();
        const GlMeshCache::GpuMesh* gpu = meshes.Get(mesh);
        if (!gpu) continue;
        if (standIn && gpu->indexCount > kDetailedIndices && width < standInSize) {
            model = StandInModel(model, local, unitBox->LocalBounds());
            gpu = standIn;
        } else if (mesh->Coarse() && width < kCoarseTexels * texelWorld_) {
            if (const GlMeshCache::GpuMesh* copy = meshes.Get(mesh->Coarse())) gpu = copy;
        }
        Caster caster{gpu, {}};
        std::memcpy(caster.instance.model, glm::value_ptr(model), sizeof(caster.instance.model));
        casters.push_back(caster);
    }
    std::stable_sort(casters.begin(), casters.end(),
                     [](const Caster& a, const Caster& b) { return a.mesh < b.mesh; });
    instances_.clear();
    for (const Caster& caster : casters) instances_.push_back(caster.instance);
    meshes.UploadInstances(instances_.data(), instances_.size());

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size, size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Both sides, pushed back a little: single-sided floors cast too, and surfaces do not
    // shadow themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    depth_.Use();
    depth_.Set("uViewProjection", lightViewProjection);
    for (std::size_t i = 0; i < casters.size();) {
        std::size_t end = i + 1;
        while (end < casters.size() && casters[end].mesh == casters[i].mesh) ++end;
        meshes.BindInstances(*casters[i].mesh, i);
        glDrawElementsInstanced(GL_TRIANGLES, casters[i].mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - i));
        i = end;
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

}  // namespace engine
