/*
 * DrawCamera renders one camera's view of a SceneSnapshot into a target: shadow map, clear, opaque
 * meshes, sky, world interface, transparent meshes, lines and finally outlines. DrawMeshes culls,
 * sorts and batches the renderers into instanced calls, and the sky and interface are slotted in
 * between its opaque and transparent parts. The passes share GL state, the mesh cache and stats_,
 * so each one sets the state it needs and their order matters. Init must succeed before anything
 * is drawn.
 */
#include "platform/desktop/world_renderer.h"

#include "platform/core/game_object.h"
#include "platform/desktop/gl_frame_target.h"
#include "platform/desktop/scene_snapshot.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/quality_settings.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {
namespace {

// The inputs starting with "i" hold one instance's model matrix columns, normal matrix columns,
// colour and emission, the values MakeInstance fills in. The other two come from the mesh itself.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec3 iEmission;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec3 vEmission;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColor = iColor;
    vEmission = iEmission;
    gl_Position = uViewProjection * world;
}
)";

// Lambert light from the sun, a sky-to-ground ambient and a faint highlight, in world space
// (handedness plays no part in these dot products).
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec3 vEmission;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowStrength;
uniform float uNormalOffset;
out vec4 fragColor;

// How much of the sun reaches the point: one look into the shadow map, which the driver
// filters between the four nearest texels.
float SunLight(vec3 n) {
    if (uShadowStrength <= 0.0) return 1.0;
    vec4 s = uShadowMatrix * vec4(vWorld + n * uNormalOffset, 1.0);
    if (s.z >= 1.0) return 1.0;
    float lit = texture(uShadowMap, s.xyz);
    return mix(1.0, lit, uShadowStrength);
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 toSun = -uSunDirection;
    float diffuse = max(dot(n, toSun), 0.0);
    if (diffuse > 0.0) diffuse *= SunLight(n);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float highlight = pow(max(dot(n, normalize(toSun + toEye)), 0.0), 32.0) * 0.15 * step(0.0, diffuse);
    vec3 color = vColor.rgb * (ambient + uSunColor * diffuse) + uSunColor * highlight + vEmission;
    fragColor = vec4(color, vColor.a);
}
)";

// The three corners are (-1,-1), (3,-1) and (-1,3), a triangle that covers the whole picture.
// Subtracting the near point from the far point gives the view direction without needing the
// camera position. It is normalised per pixel, not here, so that it interpolates evenly across the
// triangle.
constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    // On the far plane: drawn after the opaque meshes, only where none of them is.
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Both branches give the horizon colour at up = 0, so there is no seam. Exponents below one make
// the colour change fastest near the horizon.
constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    vec3 zenith = vec3(0.30, 0.50, 0.80);
    vec3 horizon = vec3(0.78, 0.86, 0.93);
    vec3 ground = vec3(0.38, 0.36, 0.33);
    vec3 color = up >= 0.0 ? mix(horizon, zenith, pow(up, 0.6)) : mix(horizon, ground, pow(-up, 0.4));
    fragColor = vec4(color, 1.0);
}
)";

// Positions arrive in world space, already widened into ribbons by DrawLines, so only the camera's
// matrix is applied.
constexpr const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kLineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The six planes of the view volume (Gribb and Hartmann), for culling boxes.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // glm indexes by column first, so each row is gathered across the four columns. A point is
    // inside when its dot product with every plane is not negative: row3 + row0, for instance,
    // states x >= -w. The planes are not normalised, which is fine for a test of sign only.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    return {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

// A mesh with a coarser copy is drawn with it where it spans less than this angle (in radians;
// about 36 pixels of a 720-pixel picture at the usual field of view): a round surface divided
// half as finely then strays from its outline by under a pixel.
constexpr float kCoarseAngle = 0.05f;

bool BoxVisible(const std::array<glm::vec4, 6>& planes, const Bounds& box) {
    for (const glm::vec4& p : planes) {
        const glm::vec3 n(p);
        // How far the box extends along the plane's normal. For the plane (1,0,0,5) and a centre
        // at x = -7, an extent of 1 gives -7 + 5 + 1 = -1 and the box is culled, while an extent
        // of 3 gives 1 and it stays. A box near a corner of the view may pass without being
        // visible, but a visible one is not rejected.
        const float reach = glm::dot(box.extents, glm::abs(n));
        if (glm::dot(n, box.center) + p.w + reach < 0) return false;
    }
    return true;
}

// A material that asks for premultiplied blending (source factor one) adds its colour scaled by
// its alpha, and its emission whole: a nearly clear preview that glows in its emission colour.
bool IsPremultiplied(const Material* material) {
    return material && material->IsTransparent() &&
           (material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON") ||
            (material->HasFloat("_SrcBlend") && material->GetFloat("_SrcBlend") == 1));
}

MeshInstance MakeInstance(const glm::mat4& model, const Material* material) {
    MeshInstance instance{};
    std::memcpy(instance.model, glm::value_ptr(model), sizeof(instance.model));
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling: a scale
    // of (2,1,1) gives (0.5,1,1). The length this changes is restored by the fragment shader's
    // normalize.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
    std::memcpy(instance.normalMatrix, glm::value_ptr(normal), sizeof(instance.normalMatrix));
    glm::vec4 color = material ? material->Color() : glm::vec4(1);
    // The blend factor for these materials is one, so alpha has to be applied here. Colour (1,
    // 0.5, 0) at alpha 0.2 becomes (0.2, 0.1, 0) with alpha still 0.2. Emission is left unscaled.
    if (IsPremultiplied(material)) color = glm::vec4(glm::vec3(color) * color.w, color.w);
    std::memcpy(instance.color, glm::value_ptr(color), sizeof(instance.color));
    glm::vec3 emission(0);
    if (material && material->IsKeywordEnabled("_EMISSION") && material->HasColor("_EmissionColor"))
        emission = glm::vec3(material->GetColor("_EmissionColor"));
    std::memcpy(instance.emission, glm::value_ptr(emission), sizeof(instance.emission));
    return instance;
}

}  // namespace

// One visible renderer, ready to be sorted and batched. The mesh is borrowed from the mesh cache,
// and distance runs from the eye to the centre of the world box, not to the object's origin.
struct WorldRenderer::DrawItem {
    const GlMeshCache::GpuMesh* mesh = nullptr;
    bool mirrored = false;
    bool transparent = false;
    bool premultiplied = false;
    float distance = 0;
    MeshInstance instance;
};

WorldRenderer::WorldRenderer() = default;

// Needs the GL context to be current. Handles still at zero, as when Init never ran, are skipped.
WorldRenderer::~WorldRenderer() {
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
    if (lineVertexArray_) glDeleteVertexArrays(1, &lineVertexArray_);
    if (lineBuffer_) glDeleteBuffers(1, &lineBuffer_);
}

bool WorldRenderer::Init() {
    // The core profile refuses to draw without a bound vertex array, even when the shader reads no
    // attributes, so the sky uses this empty one.
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenVertexArrays(1, &lineVertexArray_);
    glGenBuffers(1, &lineBuffer_);
    glBindVertexArray(lineVertexArray_);
    // The buffer must be bound before the attribute pointers are set, because the vertex array
    // records whichever buffer is bound at that moment. DrawLines can then refill the buffer
    // without describing it again. A vertex is seven floats: three of position, then four of
    // colour.
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // The chain stops at the first failure, so the parts after it are not initialised.
    return lit_.Build("lit mesh", kLitVertex, kLitFragment) && sky_.Build("sky", kSkyVertex, kSkyFragment) &&
           lines_.Build("line", kLineVertex, kLineFragment) && outlines_.Init() && shadows_.Init();
}

void WorldRenderer::Clear(const Camera& camera) {
    // glClear obeys the depth mask, so with writes left off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            // The sky itself is drawn after the opaque meshes (DrawSky).
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor: {
            const glm::vec4 c = camera.backgroundColor;
            glClearColor(c.x, c.y, c.z, c.w);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        // Colour and depth both stay, so this camera draws over, and is depth-tested against, what
        // the target already holds.
        case CameraClearFlags::Nothing:
            break;
    }
}

void WorldRenderer::DrawSky(const glm::mat4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, the same as the cleared depth buffer, so GL_LESS would reject it
    // everywhere. The usual function is put back at the end, along with depth writes. The sky
    // program stays in use, so a caller that goes on drawing meshes must select lit_ again.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    sky_.Set("uInverseViewProjection", glm::inverse(viewProjection));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

// Expects lit_ to be the program in use, as DrawMeshes arranges. Without a sun the colour is black
// and only ambient light and emission remain; the stand-by direction just gives normalize a vector
// that is not zero.
void WorldRenderer::SetLighting(const SceneSnapshot& scene, bool shadowed) {
    glm::vec3 direction(0.3f, -1.0f, 0.4f);
    glm::vec3 color(0);
    if (scene.sun) {
        direction = scene.sun->Direction();
        color = glm::vec3(scene.sun->color) * scene.sun->intensity;
    }
    lit_.Set("uSunDirection", glm::normalize(direction));
    lit_.Set("uSunColor", color * 0.85f);
    lit_.Set("uAmbientSky", glm::vec3(0.46f, 0.49f, 0.55f));
    lit_.Set("uAmbientGround", glm::vec3(0.26f, 0.24f, 0.22f));
    lit_.Set("uShadowMap", 1);
    // Zero makes the shader skip the shadow map altogether. At 0.85 a fully shadowed point keeps
    // mix(1, 0, 0.85) = 0.15 of the direct sun.
    lit_.Set("uShadowStrength", shadowed ? 0.85f : 0.0f);
    if (shadowed) {
        // The shadow map sits on unit 1, matching uShadowMap above. Unit 0 is made active again so
        // that later texture binds do not replace it.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadows_.Texture());
        glActiveTexture(GL_TEXTURE0);
        lit_.Set("uShadowMatrix", shadows_.Matrix());
        // The lookup point moves one and a half texels along the normal, which keeps a lit surface
        // from shadowing itself. Texels 0.02 units wide give an offset of 0.03.
        lit_.Set("uNormalOffset", shadows_.TexelWorldSize() * 1.5f);
    }
}

// Returns whether there is a shadow map to sample. A false result makes SetLighting turn the
// lookup off.
bool WorldRenderer::RenderShadows(const Camera& camera, const SceneSnapshot& scene) {
    const QualityLevel& quality = QualitySettings::Current();
    const Light* sun = scene.sun;
    if (!quality.shadows || !sun || !sun->shadows || sun->intensity <= 0 || quality.shadowDistance <= 0)
        return false;
    // Casters are filtered by layer but not by the camera's frustum, since a mesh outside the
    // picture can still throw a shadow into it.
    std::vector<MeshRenderer*> casters;
    casters.reserve(scene.meshes.size());
    for (MeshRenderer* renderer : scene.meshes)
        if (camera.cullingMask & (1 << renderer->GetGameObject().Layer())) casters.push_back(renderer);
    // Longer shadow distances spread the map wider: give them more texels.
    shadowMapSize_ = quality.shadowDistance > 30 ? 2048 : 1024;
    return shadows_.Render(casters, camera, *sun, quality.shadowDistance, shadowMapSize_, meshes_);
}

void WorldRenderer::DrawMeshes(const Camera& camera, const SceneSnapshot& scene,
                               const glm::mat4& viewProjection, bool shadowed,
                               const std::function<void(const glm::mat4&)>& worldInterface) {
    const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProjection);
    const glm::vec3 eye = camera.GetTransform().Position();
    const int mask = camera.cullingMask;
    std::vector<DrawItem> items;
    items.reserve(scene.meshes.size());
    for (MeshRenderer* renderer : scene.meshes) {
        if (!(mask & (1 << renderer->GetGameObject().Layer()))) continue;
        const glm::mat4 model = renderer->GetTransform().LocalToWorldMatrix();
        // The mesh is dereferenced here, so scene.meshes must hold only renderers that have one.
        const Bounds box = renderer->SharedMesh()->LocalBounds().Transformed(model);
        if (!BoxVisible(planes, box)) {
            ++stats_.culled;
            continue;
        }
        const std::shared_ptr<const Mesh>& mesh = renderer->SharedMesh();
        const float distance = glm::distance(eye, box.center);
        // Compares the box's diagonal with the span that the angle covers at this distance. A unit
        // cube has a diagonal of about 1.73: at distance 40 the limit is 2 and the coarse copy is
        // used, at 30 it is 1.5 and the full mesh stays.
        const bool small = mesh->Coarse() && 2 * glm::length(box.extents) < kCoarseAngle * distance;
        const GlMeshCache::GpuMesh* gpu = meshes_.Get(small ? mesh->Coarse() : mesh);
        if (!gpu) continue;
        const Material* material = renderer->SharedMaterial().get();
        DrawItem item;
        item.mesh = gpu;
        // A negative determinant means an odd number of flipped axes, such as a scale of (-1,1,1),
        // which reverses the triangles' winding on screen.
        item.mirrored = glm::determinant(glm::mat3(model)) < 0;
        item.transparent = material && material->IsTransparent();
        item.premultiplied = IsPremultiplied(material);
        item.distance = distance;
        item.instance = MakeInstance(model, material);
        items.push_back(item);
    }
    stats_.renderers = static_cast<int>(items.size());
    // Opaque first, grouped by mesh so each group is one instanced call; transparent ones after,
    // farthest first. Stable, so equal ones keep their creation order from frame to frame.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        // Transparent items compare by distance alone, because grouping them by mesh would break
        // the back-to-front order. The mesh comparison uses addresses, which carry no meaning
        // beyond bringing equal meshes together.
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.transparent) return a.distance > b.distance;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.mirrored < b.mirrored;
    });
    // Filled only after sorting, so an item's index is also its instance's index in the uploaded
    // buffer. The batches below depend on that.
    instances_.clear();
    for (const DrawItem& item : items) instances_.push_back(item.instance);
    meshes_.UploadInstances(instances_.data(), instances_.size());

    lit_.Use();
    lit_.Set("uViewProjection", viewProjection);
    lit_.Set("uCameraPosition", eye);
    SetLighting(scene, shadowed);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    std::size_t i = 0;
    bool transparentPhase = false;
    while (i < items.size()) {
        std::size_t end = i + 1;
        // Extends the batch over neighbours that can share one call. Items with meshes A, A, B
        // give a call with two instances and another with one. Transparent items merge only when
        // they happen to be adjacent in distance order.
        while (end < items.size() && items[end].mesh == items[i].mesh &&
               items[end].mirrored == items[i].mirrored && items[end].transparent == items[i].transparent &&
               items[end].premultiplied == items[i].premultiplied)
            ++end;
        // Runs once, at the first transparent item. The sky and the world interface must already
        // be in the picture for transparent surfaces to blend over them. Both may change the
        // program, hence the repeated lit_.Use(), and DrawSky turns blending off and depth writes
        // on, so those are set afterwards.
        if (items[i].transparent && !transparentPhase) {
            transparentPhase = true;
            if (camera.clearFlags == CameraClearFlags::Skybox) {
                DrawSky(viewProjection);
                lit_.Use();
            }
            if (worldInterface) {
                worldInterface(viewProjection);
                lit_.Use();
            }
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        }
        // Alpha has its own factors so that coverage builds up in the target: 0.5 drawn over 0.5
        // leaves 0.5 + 0.5 * 0.5 = 0.75.
        if (items[i].transparent)
            glBlendFuncSeparate(items[i].premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A mirrored matrix turns the winding round.
        glFrontFace(items[i].mirrored ? GL_CCW : GL_CW);
        // Passes i as the first instance, so the call reads its data from the start of this batch,
        // not from the start of the buffer.
        meshes_.BindInstances(*items[i].mesh, i);
        glDrawElementsInstanced(GL_TRIANGLES, items[i].mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - i));
        ++stats_.drawCalls;
        i = end;
    }
    glBindVertexArray(0);
    glFrontFace(GL_CW);
    glDisable(GL_CULL_FACE);
    // With no transparent item the loop never reached the point where the sky and interface are
    // drawn, so they follow the opaque meshes here.
    if (!transparentPhase && camera.clearFlags == CameraClearFlags::Skybox) DrawSky(viewProjection);
    if (!transparentPhase && worldInterface) worldInterface(viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Turns each line segment into a flat ribbon that faces the camera, gathers all ribbons in one
// buffer and draws them with a single call. Since the ribbons depend on the eye, they are rebuilt
// for each camera.
void WorldRenderer::DrawLines(const Camera& camera, const SceneSnapshot& scene,
                              const glm::mat4& viewProjection) {
    lineVertices_.clear();
    const glm::vec3 eye = camera.GetTransform().Position();
    auto push = [this](glm::vec3 p, glm::vec4 c) {
        lineVertices_.insert(lineVertices_.end(), {p.x, p.y, p.z, c.x, c.y, c.z, c.w});
    };
    for (const LineRenderer* line : scene.lines) {
        if (!(camera.cullingMask & (1 << line->GetGameObject().Layer()))) continue;
        std::vector<glm::vec3> points = line->WorldPositions();
        // Repeating the first point adds the closing segment. Two points are left alone, as
        // closing them would only retrace the same segment.
        if (line->loop && points.size() > 2) points.push_back(points.front());
        const std::size_t last = points.size() - 1;
        for (std::size_t s = 0; s < last; ++s) {
            // Width and colour progress by point index, not by length: with five points the
            // segments start at 0, 0.25, 0.5 and 0.75, however long each one is.
            const float t0 = float(s) / float(last), t1 = float(s + 1) / float(last);
            const glm::vec3 a = points[s], b = points[s + 1];
            const glm::vec3 along = b - a;
            // A segment with no length has no direction, and normalising its zero side vector
            // would yield NaN positions.
            if (glm::dot(along, along) < 1e-12f) continue;
            // Perpendicular both to the segment and to the line of sight, which turns the ribbon's
            // flat side to the eye. The product vanishes when the segment points straight at the
            // eye, and that segment is skipped.
            glm::vec3 side = glm::cross(along, eye - (a + b) * 0.5f);
            if (glm::dot(side, side) < 1e-12f) continue;
            side = glm::normalize(side);
            // Half the width goes to each side. Going from 0.2 to 0.4, the middle of the line is
            // 0.3 wide and reaches 0.15 from the centre.
            const glm::vec3 sa =
                side * (0.5f * (line->startWidth + (line->endWidth - line->startWidth) * t0));
            const glm::vec3 sb =
                side * (0.5f * (line->startWidth + (line->endWidth - line->startWidth) * t1));
            const glm::vec4 ca = line->startColor + (line->endColor - line->startColor) * t0;
            const glm::vec4 cb = line->startColor + (line->endColor - line->startColor) * t1;
            // Two triangles cover the ribbon, so each segment adds six vertices, or 42 floats.
            push(a - sa, ca);
            push(a + sa, ca);
            push(b + sb, cb);
            push(a - sa, ca);
            push(b + sb, cb);
            push(b - sb, cb);
        }
    }
    if (lineVertices_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineVertices_.size() * sizeof(float)),
                 lineVertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    lines_.Use();
    lines_.Set("uViewProjection", viewProjection);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lines are hidden by nearer meshes but write no depth, so they do not cut into one another
    // where they overlap.
    glDepthMask(GL_FALSE);
    glBindVertexArray(lineVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lineVertices_.size() / 7));
    glBindVertexArray(0);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void WorldRenderer::DrawCamera(const Camera& camera, const SceneSnapshot& scene, GlFrameTarget& target,
                               float pixelScale,
                               const std::function<void(const glm::mat4&)>& worldInterface) {
    stats_ = {};
    // Comes before target.Bind(), so the framebuffer and viewport used for the shadow map cannot
    // carry over into the camera's own drawing.
    const bool shadowed = RenderShadows(camera, scene);
    stats_.shadows = shadowed;
    stats_.keptShadows = shadowed && shadows_.ReusedStillCasters();
    target.Bind();
    const glm::mat4 viewProjection = camera.GlViewProjection();
    Clear(camera);
    DrawMeshes(camera, scene, viewProjection, shadowed, worldInterface);
    DrawLines(camera, scene, viewProjection);
    // Outlines obey the same layer mask as meshes and lines. They are drawn last, over the
    // finished picture.
    std::vector<Outline*> outlines;
    for (Outline* outline : scene.outlines)
        if (camera.cullingMask & (1 << outline->GetGameObject().Layer())) outlines.push_back(outline);
    outlines_.Draw(outlines, viewProjection, target, meshes_, pixelScale);
}

}  // namespace engine
