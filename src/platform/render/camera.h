#pragma once
// A camera: a perspective view from its object's pose, into the screen or a render texture.
//
// Conventions. Space is left-handed: +X right, +Y up, +Z forward. Screen points are pixels
// with the origin at the bottom-left; viewport points run 0..1 over the same area. The z of a
// screen or viewport point is the distance in front of the camera along its forward axis.
//
// ViewMatrix() maps world space to view space, which keeps the engine's handedness: the
// camera at the origin, looking along +Z, +X right, +Y up. ProjectionMatrix() maps view space
// to clip space: x and y in [-w, w] with w = view z, z in [-w, w] from the near plane to the far
// plane (the depth range OpenGL uses). A point is in front of the camera exactly when clip
// w > 0.
//
// The OpenGL drawer works in right-handed view space (looking along -Z). GlViewMatrix() is the
// one place that conversion is made: it flips Z after ViewMatrix(); GlProjectionMatrix() is
// the matching right-handed projection, so GlViewProjection() = GlProjection * GlView gives the
// same clip space (and the same screen, +X right stays right) as ProjectionMatrix() *
// ViewMatrix(). Meshes' front faces are clockwise on screen (see mesh_geometry.h).

#include "platform/core/behaviour.h"
#include "platform/render/ray.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Behaviour {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    float fieldOfView = 60;  ///< vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Cameras draw in order of depth, lowest first (a higher one draws over a lower one).
    float depth = 0;
    /// What the view starts from before drawing: the sky, a solid colour, or what is there.
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    /// Red, green, blue, alpha of a solid-colour clear.
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int cullingMask = ~0;  ///< layers drawn
    /// Draws into this texture instead of the screen; it then sets the aspect and pixel size.
    std::shared_ptr<RenderTexture> targetTexture;

    Camera();
    ~Camera() override;

    /// The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();
    /// Enabled cameras on active objects, by depth (creation order among equal depths).
    static std::vector<Camera*> AllCameras();

    /// Width / height: set explicitly, else of the target texture, else of the screen.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectOverride_.reset(); }
    int PixelWidth() const;
    int PixelHeight() const;

    // [SECTION] Points and rays
    /// The ray from the camera through a screen pixel, starting on the near plane.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    /// As above; z is ignored.
    Ray ScreenPointToRay(glm::vec3 screenPoint) const { return ScreenPointToRay(glm::vec2(screenPoint)); }
    Ray ViewportPointToRay(glm::vec2 viewportPoint) const;
    /// Pixels (x, y) and the distance in front of the camera (z, negative behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    /// The world point at distance z in front of the camera under the screen pixel (x, y).
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewportPoint) const;

    // [SECTION] Matrices (see the conventions above)
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 GlViewMatrix() const;
    glm::mat4 GlProjectionMatrix() const;
    glm::mat4 GlViewProjection() const;

    /// Draws the view into the target texture now (headless: nothing is drawn).
    void Render();

private:
    glm::vec3 ViewportToViewDirection(glm::vec2 viewportPoint) const;

    std::optional<float> aspectOverride_;
};

}  // namespace engine
