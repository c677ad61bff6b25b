/*
 * Draws outlines and hidden-part silhouettes over a frame that already has colour and depth. For
 * an outline, the shapes go into a mask, the mask is widened across into a second target, and a
 * last pass widens it down and blends what lies outside the shapes onto the frame. A silhouette
 * needs no mask: the shapes are drawn straight onto the frame where its depth hides them. Both
 * routes share DrawShapes, which expects the target, the program, its uniforms and the depth state
 * to be set beforehand. Init must succeed before Draw.
 */
#include "platform/desktop/outline_renderer.h"

#include "platform/core/game_object.h"
#include "platform/desktop/gl_mesh_cache.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Serves two purposes: with white it marks the mask, with the outline colour it fills silhouettes.
constexpr const char* kMaskFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// A triangle covering the whole target; the passes are cut down by the scissor.
constexpr const char* kFullScreenVertex = R"(#version 330 core
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Across: the widest mask value within the radius on the row.
constexpr const char* kSpreadFragment = R"(#version 330 core
uniform sampler2D uMask;
uniform int uRadius;
out vec4 fragColor;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 size = textureSize(uMask, 0);
    float m = 0.0;
    for (int d = -uRadius; d <= uRadius; ++d) {
        int x = clamp(p.x + d, 0, size.x - 1);
        m = max(m, texelFetch(uMask, ivec2(x, p.y), 0).r);
    }
    fragColor = vec4(m, 0.0, 0.0, 1.0);
}
)";

// Down, then the ring: covered by the widened mask but outside the shapes themselves.
constexpr const char* kRingFragment = R"(#version 330 core
uniform sampler2D uMask;
uniform sampler2D uSpread;
uniform int uRadius;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 size = textureSize(uSpread, 0);
    if (texelFetch(uMask, p, 0).r > 0.5) discard;
    float m = 0.0;
    for (int d = -uRadius; d <= uRadius; ++d) {
        int y = clamp(p.y + d, 0, size.y - 1);
        m = max(m, texelFetch(uSpread, ivec2(p.x, y), 0).r);
    }
    if (m < 0.01) discard;
    fragColor = vec4(uColor.rgb, uColor.a * m);
}
)";

// In the target's pixels with the origin at the bottom left, as glScissor takes it. A width or
// height of 0 means nothing is on screen.
struct ScissorRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The pixel rectangle of the renderers' world boxes, grown by `margin`; the whole target when
// a corner is behind the camera.
ScissorRect ScreenRectOf(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProjection,
                         int width, int height, int margin) {
    // Starts inside out, so the first corner sets both ends. The list must not be empty, or the
    // infinities would reach the integer casts below; Draw skips such outlines.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const MeshRenderer* renderer : renderers) {
        const Bounds b = renderer->Bounds();
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i choose the signs, giving all eight corners: i = 5 is +x, -y,
            // +z.
            const glm::vec3 corner =
                b.center + b.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            const glm::vec4 clip = viewProjection * glm::vec4(corner, 1);
            // Dividing by a w near zero or below would throw the corner to a meaningless place, so
            // the rectangle falls back to the whole target.
            if (clip.w <= 1e-4f) return {0, 0, width, height};
            const glm::vec2 ndc = glm::vec2(clip) / clip.w;
            // From -1..1 to pixels: an x of 0.5 on a target 1280 wide gives 0.75 * 1280 = 960.
            const glm::vec2 pixel = (ndc * 0.5f + 0.5f) * glm::vec2(float(width), float(height));
            lo = glm::min(lo, pixel);
            hi = glm::max(hi, pixel);
        }
    }
    // Clamping both ends makes a box beside the screen empty: on a width of 1280, pixels 1300 to
    // 1350 with margin 6 give 1280 for both ends, so width 0.
    const int x0 = std::clamp(int(std::floor(lo.x)) - margin, 0, width);
    const int y0 = std::clamp(int(std::floor(lo.y)) - margin, 0, height);
    const int x1 = std::clamp(int(std::ceil(hi.x)) + margin, 0, width);
    const int y1 = std::clamp(int(std::ceil(hi.y)) + margin, 0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Fills just the model matrix and leaves the rest zero, since the mask's vertex stage reads no
// other instance attribute.
MeshInstance ModelInstance(const MeshRenderer& renderer) {
    MeshInstance instance{};
    const glm::mat4 model = renderer.GetTransform().LocalToWorldMatrix();
    std::memcpy(instance.model, glm::value_ptr(model), sizeof(instance.model));
    return instance;
}

}  // namespace

OutlineRenderer::~OutlineRenderer() {
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

// Needs a current OpenGL context. The empty vertex array is for the full-screen passes: they
// compute their corners from gl_VertexID, but a core profile still refuses to draw without a
// vertex array bound.
bool OutlineRenderer::Init() {
    glGenVertexArrays(1, &emptyVertexArray_);
    return mask_.Build("outline mask", kInstancedPositionVertex, kMaskFragment) &&
           spread_.Build("outline spread", kFullScreenVertex, kSpreadFragment) &&
           ring_.Build("outline ring", kFullScreenVertex, kRingFragment);
}

// Replaces the contents of the shared instance buffer, so instances uploaded earlier by other
// users of the cache are gone after this call.
void OutlineRenderer::DrawShapes(const Outline& outline, GlMeshCache& meshes) {
    const std::vector<MeshRenderer*> renderers = outline.Renderers();
    instances_.clear();
    std::vector<const GlMeshCache::GpuMesh*> gpuMeshes;
    for (const MeshRenderer* renderer : renderers) {
        const GlMeshCache::GpuMesh* gpu = meshes.Get(renderer->SharedMesh());
        // Skipped before either list grows, so index i means the same renderer in both.
        if (!gpu) continue;
        gpuMeshes.push_back(gpu);
        instances_.push_back(ModelInstance(*renderer));
    }
    meshes.UploadInstances(instances_.data(), instances_.size());
    for (std::size_t i = 0; i < gpuMeshes.size(); ++i) {
        meshes.BindInstances(*gpuMeshes[i], i);
        glDrawElementsInstanced(GL_TRIANGLES, gpuMeshes[i]->indexCount, GL_UNSIGNED_INT, nullptr, 1);
    }
    glBindVertexArray(0);
}

void OutlineRenderer::Draw(const std::vector<Outline*>& outlines, const glm::mat4& viewProjection,
                           GlFrameTarget& target, GlMeshCache& meshes, float pixelScale) {
    if (outlines.empty() || !mask_.IsValid()) return;
    const int width = target.Width(), height = target.Height();
    // Both helpers match the frame's size because the shaders fetch texels by pixel position, and
    // the depth copy uses the same rectangle on both sides. Left at no multisampling, they keep
    // their colour in a texture that can be sampled.
    if (!maskTarget_.Ensure(width, height) || !spreadTarget_.Ensure(width, height)) return;

    for (const Outline* outline : outlines) {
        const std::vector<MeshRenderer*> renderers = outline->Renderers();
        if (renderers.empty()) continue;
        // A width of 2.5 at scale 2 gives 5 pixels. The lower limit keeps thin outlines visible;
        // the upper one bounds the shader loops at 2 * 32 + 1 = 65 fetches per pixel.
        const int radius = std::clamp(int(std::lround(outline->outlineWidth * pixelScale)), 1, 32);
        // The margin makes room for the ring, which lies outside the shapes' own box.
        const ScissorRect area = ScreenRectOf(renderers, viewProjection, width, height, radius + 2);
        // Leaves before the scissor test is switched on, so there is no state to undo.
        if (area.width <= 0 || area.height <= 0) continue;
        const OutlineMode mode = outline->mode;
        // SilhouetteOnly skips the ring, OutlineAndSilhouette draws both, and the remaining modes
        // draw the ring alone.
        const bool ring = mode != OutlineMode::SilhouetteOnly;
        const bool silhouette =
            mode == OutlineMode::OutlineAndSilhouette || mode == OutlineMode::SilhouetteOnly;

        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, area.width, area.height);
        // The mask and spread passes must store their values as they are, not mixed with what the
        // targets held.
        glDisable(GL_BLEND);
        // Only the faces towards the camera: an object's own back faces are not "hidden" parts.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // The silhouette pass relies on this winding as well, since it merely switches culling on
        // again.
        glFrontFace(GL_CW);
        if (ring) {
            // 1. The shapes into the mask, tested against the frame's depth where the mode says.
            maskTarget_.Bind();
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            const bool depthTested =
                mode == OutlineMode::OutlineVisible || mode == OutlineMode::OutlineHidden;
            if (depthTested) {
                glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer());
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, maskTarget_.Framebuffer());
                // The mask target has its own depth buffer, so the frame's depth is copied in for
                // the test. Depth may be copied with GL_NEAREST only.
                glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, area.x, area.y,
                                  area.x + area.width, area.y + area.height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
                maskTarget_.Bind();
                glEnable(GL_DEPTH_TEST);
                // Visible mode keeps pixels at or in front of the frame's depth; hidden mode keeps
                // those behind it.
                glDepthFunc(mode == OutlineMode::OutlineVisible ? GL_LEQUAL : GL_GREATER);
                // The shapes' own surface, drawn again by another program, must count as
                // visible: pull it a little towards the camera.
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(-1, -8);
            } else {
                glDisable(GL_DEPTH_TEST);
            }
            // Depth is tested but not written, so the shapes do not hide one another in the mask.
            // Writing stays off until the end of Draw.
            glDepthMask(GL_FALSE);
            mask_.Use();
            mask_.Set("uViewProjection", viewProjection);
            // White puts 1 into the red channel, the one the next two passes read.
            mask_.Set("uColor", glm::vec4(1));
            DrawShapes(*outline, meshes);
            glDisable(GL_POLYGON_OFFSET_FILL);
            glDisable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);

            // The full-screen triangle runs counter-clockwise, from (-1,-1) over (3,-1) to (-1,3).
            // With clockwise faces as the front it would be culled.
            glDisable(GL_CULL_FACE);

            // 2. Widen across into the spread target.
            glBindVertexArray(emptyVertexArray_);
            // A pass cannot sample the texture it draws into, hence the second target. Splitting
            // the widening into a row and a column pass also saves work: radius 5 takes 11 + 11
            // fetches instead of 121.
            spreadTarget_.Bind();
            spread_.Use();
            spread_.Set("uRadius", radius);
            spread_.Set("uMask", 0);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, maskTarget_.ColorTexture());
            glDrawArrays(GL_TRIANGLES, 0, 3);

            // 3. Widen down and blend the ring over the frame.
            target.Bind();
            glEnable(GL_BLEND);
            // Colour mixes by the source alpha, while alpha itself accumulates: 0.5 drawn over 1
            // gives 0.5 + 1 * 0.5 = 1, so an opaque frame stays opaque.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            ring_.Use();
            ring_.Set("uRadius", radius);
            ring_.Set("uColor", outline->outlineColor);
            ring_.Set("uMask", 0);
            ring_.Set("uSpread", 1);
            // Unit 0 still holds the mask from the spread pass, so only the spread texture needs
            // binding.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, spreadTarget_.ColorTexture());
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glActiveTexture(GL_TEXTURE0);
            glBindVertexArray(0);
        }
        if (silhouette) {
            // The hidden parts of the shapes, filled with the outline colour.
            target.Bind();
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glEnable(GL_DEPTH_TEST);
            // Tested directly against the frame's own depth, which needs no copy: a pixel passes
            // where something nearer has already been drawn.
            glDepthFunc(GL_GREATER);
            glDepthMask(GL_FALSE);
            glEnable(GL_CULL_FACE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            // The same pull as in the mask pass. Without it, rounding could make a shape's own
            // visible surface count as hidden and get painted over.
            glPolygonOffset(-1, -8);
            mask_.Use();
            mask_.Set("uViewProjection", viewProjection);
            mask_.Set("uColor", outline->outlineColor);
            DrawShapes(*outline, meshes);
            glDisable(GL_POLYGON_OFFSET_FILL);
            glDisable(GL_CULL_FACE);
            glDepthFunc(GL_LESS);
            glDisable(GL_DEPTH_TEST);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_BLEND);
    // Later passes need this back on: with depth writes off, even clearing the depth buffer has no
    // effect.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    target.Bind();
}

}  // namespace engine
