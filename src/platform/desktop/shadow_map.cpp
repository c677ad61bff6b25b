#include "platform/desktop/shadow_map.h"

#include "platform/app/log.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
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
// The sun's shadows follow its direction once it has turned by 0.1 degrees.
const float kHeldDirectionCos = std::cos(glm::radians(0.1f));

// A running hash of words (64-bit FNV-style, a word at a time).
void Mix(std::uint64_t& hash, const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        hash = (hash ^ word) * 0x100000001b3ull;
        hash ^= hash >> 29;
    }
    for (std::size_t i = bytes & ~std::size_t(7); i < bytes; ++i) hash = (hash ^ p[i]) * 0x100000001b3ull;
}

// The model matrix that puts the unit box over a mesh's local box `local` placed by `model`.
glm::mat4 StandInModel(const glm::mat4& model, const Bounds& local, const Bounds& unitBox) {
    const glm::vec3 unitSize = glm::max(unitBox.Size(), glm::vec3(1e-6f));
    return model * glm::translate(glm::mat4(1), local.center) *
           glm::scale(glm::mat4(1), local.Size() / unitSize) * glm::translate(glm::mat4(1), -unitBox.center);
}

}  // namespace

struct ShadowMap::Caster {
    const MeshRenderer* renderer;
    const GlMeshCache::GpuMesh* mesh;
    MeshInstance instance;
    // Changed within the last renders: not put in the kept texture.
    bool moving;
    // Its depth is in the kept texture.
    bool kept;
};

ShadowMap::~ShadowMap() {
    Release(frame_);
    Release(still_);
}

bool ShadowMap::Init() {
    return depth_.Build("shadow depth", kInstancedPositionVertex, kDepthFragment);
}

void ShadowMap::Release(DepthTarget& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.texture) glDeleteTextures(1, &target.texture);
    target = DepthTarget{};
}

bool ShadowMap::Ensure(DepthTarget& target, int size) {
    if (target.framebuffer && size == target.size) return true;
    if (!target.texture) glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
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
    if (!target.framebuffer) glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Debug::LogWarningf("shadows: a {} shadow map is refused by the driver; no shadows", size);
        Release(target);
        return false;
    }
    target.size = size;
    return true;
}

void ShadowMap::Draw(const DepthTarget& target, const std::vector<Caster>& casters, std::size_t begin,
                     std::size_t end, bool clear, const glm::mat4& lightViewProjection, GlMeshCache& meshes) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size, target.size);
    glDepthMask(GL_TRUE);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    if (begin == end) return;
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
    for (std::size_t i = begin; i < end;) {
        std::size_t next = i + 1;
        while (next < end && casters[next].mesh == casters[i].mesh) ++next;
        meshes.BindInstances(*casters[i].mesh, i);
        glDrawElementsInstanced(GL_TRIANGLES, casters[i].mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(next - i));
        i = next;
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

bool ShadowMap::Render(const std::vector<MeshRenderer*>& renderers, const Camera& camera, const Light& sun,
                       float distance, int size, GlMeshCache& meshes) {
    reused_ = false;
    if (!depth_.IsValid() || distance <= 0 || !Ensure(frame_, size)) return false;
    const Transform& eye = camera.GetTransform();
    // A sphere around the part of the view within the shadow distance.
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float farHalf = std::sqrt(1 + tanHalf * tanHalf * (1 + camera.Aspect() * camera.Aspect()));
    const float radius = std::max(distance * 0.5f * farHalf, distance * 0.5f) * 1.05f;
    glm::vec3 center = eye.Position() + eye.Forward() * (distance * 0.5f);

    // The sun crosses the sky slowly through the day: its shadows follow in steps of a tenth of
    // a degree (a shadow in the store moves by a texel or so at a step), and between steps the
    // still casters can be kept.
    const glm::vec3 sunDirection = glm::normalize(sun.Direction());
    if (!(glm::dot(sunDirection, heldDirection_) >= kHeldDirectionCos)) heldDirection_ = sunDirection;
    const glm::vec3 direction = heldDirection_;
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

    // The casters: opaque renderers whose boxes reach the square's column. What changed since
    // the oldest of the last renders moves, the rest stands still. (Ending a change epoch here
    // only makes the physics world hear again of a transform that changes again.)
    const std::uint64_t movedSince = recentEpochs_[renders_ % recentEpochs_.size()];
    recentEpochs_[renders_ % recentEpochs_.size()] = Transform::EndChangeEpoch();
    ++renders_;
    std::vector<Caster> casters;
    const float keep = radius + reach;
    static const std::shared_ptr<const Mesh> unitBox = Mesh::Primitive(PrimitiveMesh::Cube);
    const GlMeshCache::GpuMesh* standIn = meshes.Get(unitBox);
    const float standInSize = kStandInTexels * texelWorld_;
    for (const MeshRenderer* renderer : renderers) {
        const Material* material = renderer->SharedMaterial().get();
        if (material && material->IsTransparent()) continue;
        const Transform& transform = renderer->GetTransform();
        glm::mat4 model = transform.LocalToWorldMatrix();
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
        Caster caster{renderer, gpu, {}, transform.ChangeStamp() > movedSince, false};
        std::memcpy(caster.instance.model, glm::value_ptr(model), sizeof(caster.instance.model));
        casters.push_back(caster);
    }

    // The kept texture serves while the square is the same and every caster it holds is still
    // there, with the same mesh in the same place. It is drawn again (from what stands still)
    // when that no longer holds or many casters have come to rest outside it, once the square
    // has stayed the same for two renders, so walking about does not draw it in vain.
    std::uint64_t square = 0xcbf29ce484222325ull;
    Mix(square, glm::value_ptr(lightViewProjection), sizeof(lightViewProjection));
    Mix(square, &size, sizeof size);
    bool keptHolds = keptValid_ && square == keptSquare_;
    std::size_t resting = 0;  // standing still, not in the kept texture
    if (keptHolds) {
        std::size_t found = 0;
        for (Caster& caster : casters) {
            const auto at = kept_.find(caster.renderer);
            caster.kept = at != kept_.end() && at->second.mesh == caster.mesh &&
                          std::memcmp(at->second.model, caster.instance.model, sizeof at->second.model) == 0;
            found += caster.kept;
            resting += !caster.kept && !caster.moving;
        }
        keptHolds = found == kept_.size();
    }
    const bool steady = square == lastSquare_;
    lastSquare_ = square;
    bool redraw = false;
    if ((!keptHolds || resting > kept_.size() / 8) && steady) {
        kept_.clear();
        for (Caster& caster : casters) {
            caster.kept = !caster.moving;
            if (caster.kept) {
                KeptCaster& entry = kept_[caster.renderer];
                entry.mesh = caster.mesh;
                std::memcpy(entry.model, caster.instance.model, sizeof entry.model);
            }
        }
        keptValid_ = keptHolds = redraw = !kept_.empty();
        keptSquare_ = square;
    } else if (!keptHolds) {
        keptValid_ = false;
    }
    if (!keptHolds)
        for (Caster& caster : casters) caster.kept = false;

    // Kept casters first, each part grouped by mesh.
    std::stable_sort(casters.begin(), casters.end(), [](const Caster& a, const Caster& b) {
        if (a.kept != b.kept) return a.kept;
        return a.mesh < b.mesh;
    });
    const std::size_t keptCount =
        std::find_if(casters.begin(), casters.end(), [](const Caster& c) { return !c.kept; }) -
        casters.begin();
    instances_.clear();
    for (const Caster& caster : casters) instances_.push_back(caster.instance);
    meshes.UploadInstances(instances_.data(), instances_.size());

    if (redraw && !Ensure(still_, size)) {
        keptValid_ = keptHolds = false;
        kept_.clear();
    }
    if (redraw && keptHolds) Draw(still_, casters, 0, keptCount, true, lightViewProjection, meshes);
    reused_ = keptHolds;
    if (!keptHolds) {
        Draw(frame_, casters, 0, casters.size(), true, lightViewProjection, meshes);
        shown_ = frame_.texture;
    } else if (keptCount == casters.size()) {
        shown_ = still_.texture;
    } else {
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer);
        glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        Draw(frame_, casters, keptCount, casters.size(), false, lightViewProjection, meshes);
        shown_ = frame_.texture;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

}  // namespace engine
