/*
 * Keeps track of a context's cameras and converts between world, viewport and screen points.
 * Constructors and destructors maintain a registry, which Main and AllCameras read through
 * LiveCameras before applying their own Enabled test. Screen conversions scale by the pixel size
 * and hand over to the viewport ones. Those use either the field of view and aspect directly or
 * the matrices, so both routes must keep the same conventions.
 */
#include "platform/render/camera.h"

#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/render/render_system.h"
#include "platform/render/render_texture.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps a division by the view depth finite for points on the camera's plane.
float SafeDepth(float z) {
    constexpr float kTiny = 1e-6f;
    if (std::abs(z) >= kTiny) return z;
    // The sign survives, so a point just behind the plane stays behind it: -1e-9 becomes -1e-6,
    // while exactly 0 becomes +1e-6.
    return z < 0 ? -kTiny : kTiny;
}

// The cameras of a context, in the order they were made: the render step asks for them every
// frame, and looking them up among all objects would cost as much as the rest of a frame.
struct CameraRegistry {
    // Non-owning pointers: each camera adds itself when constructed and removes itself when
    // destroyed.
    std::vector<Camera*> cameras;
};

// The live cameras: on active objects, neither being destroyed.
std::vector<Camera*> LiveCameras() {
    std::vector<Camera*> live;
    const CameraRegistry* registry = Ctx().FindModule<CameraRegistry>();
    if (!registry) return live;
    for (Camera* camera : registry->cameras) {
        const GameObject& object = camera->GetGameObject();
        // Enabled is left to the callers; this test covers only destruction and the object's
        // active state.
        if (camera->IsDestroying() || object.IsDestroying() || !object.ActiveInHierarchy()) continue;
        live.push_back(camera);
    }
    return live;
}

}  // namespace

Camera::Camera() {
    // Make sure the render step is registered before the first frame that needs it.
    RenderSystem::Current();
    Ctx().Module<CameraRegistry>().cameras.push_back(this);
}

Camera::~Camera() {
    // FindModule may yield null, so the destructor copes with a registry that is not there.
    if (CameraRegistry* registry = Ctx().FindModule<CameraRegistry>()) std::erase(registry->cameras, this);
}

Camera* Camera::Main() {
    // Goes by creation order, not depth: of two matching cameras the older one wins.
    for (Camera* camera : LiveCameras())
        if (camera->Enabled() && camera->GetGameObject().CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : LiveCameras())
        if (camera->Enabled()) cameras.push_back(camera);
    // Stability keeps creation order among equals: cameras A, B, C with depths 1, 0, 1 come out as
    // B, A, C.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

float Camera::Aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    // The conversion to float avoids integer division (1920 by 1080 gives about 1.78), and a
    // height of 0 counts as 1.
    return float(PixelWidth()) / float(std::max(1, PixelHeight()));
}

void Camera::SetAspect(float aspect) {
    // Written as a negated comparison so that NaN is refused too. A refused value leaves the
    // earlier override in place.
    if (!(aspect > 0) || !std::isfinite(aspect)) {
        Debug::LogErrorf("camera: aspect {} refused", aspect);
        return;
    }
    aspectOverride_ = aspect;
}

int Camera::PixelWidth() const {
    return targetTexture ? targetTexture->Width() : Screen::Width();
}
int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Height() : Screen::Height();
}

glm::vec3 Camera::ViewportToViewDirection(glm::vec2 viewportPoint) const {
    // The result is not unit length: its z is exactly 1, so multiplying by a depth gives the point
    // at that forward distance. With a 60 degree field of view and aspect 2, viewport (1, 0.5)
    // gives about (1.155, 0, 1).
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec2 ndc = viewportPoint * 2.0f - 1.0f;
    return {ndc.x * tanHalf * Aspect(), ndc.y * tanHalf, 1.0f};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewportPoint) const {
    const Transform& t = GetTransform();
    const glm::quat rotation = t.Rotation();
    const glm::vec3 view = ViewportToViewDirection(viewportPoint);
    // Because view.z is 1, this scaling puts the origin on the near plane itself, not on a sphere
    // of that radius.
    return Ray(t.Position() + rotation * (view * nearClipPlane), rotation * view);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const glm::vec2 size(float(std::max(1, PixelWidth())), float(std::max(1, PixelHeight())));
    return ViewportPointToRay(screenPoint / size);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1);
    const float w = SafeDepth(clip.w);
    // The third value is the unclamped view depth. Behind the camera w is negative and the
    // division mirrors x and y, so check z before using them.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, clip.w};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * float(PixelWidth()), v.y * float(PixelHeight()), v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewportPoint) const {
    const Transform& t = GetTransform();
    const glm::vec3 view = ViewportToViewDirection(glm::vec2(viewportPoint)) * viewportPoint.z;
    return t.Position() + t.Rotation() * view;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    const glm::vec2 size(float(std::max(1, PixelWidth())), float(std::max(1, PixelHeight())));
    return ViewportToWorldPoint({screenPoint.x / size.x, screenPoint.y / size.y, screenPoint.z});
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // The conjugate inverts only a unit quaternion, hence the normalize. The object's scale plays
    // no part in the view.
    const glm::quat inverse = glm::conjugate(glm::normalize(t.Rotation()));
    // The translation acts first: for an unrotated camera at (0, 0, -10), the world origin lands
    // at (0, 0, 10) in view space.
    return glm::mat4_cast(inverse) * glm::translate(glm::mat4(1), -t.Position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::GlViewMatrix() const {
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * ViewMatrix();
}

glm::mat4 Camera::GlProjectionMatrix() const {
    // The right-handed projection takes w from -z, so a point at view depth 10, flipped to -10,
    // gets w = 10 again. Change this and the flip in GlViewMatrix only together.
    return glm::perspectiveRH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::GlViewProjection() const {
    return GlProjectionMatrix() * GlViewMatrix();
}

void Camera::Render() {
    if (!targetTexture) {
        Debug::LogWarning("camera: Render needs a target texture; the screen is drawn by the front end");
        return;
    }
    RenderSystem::Current().Render(*this, *targetTexture);
}

}  // namespace engine
