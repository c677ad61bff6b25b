/*
 * Fits an interface tree to the screen. ScaleFactor derives pixels per canvas unit from the screen
 * size and the scale settings, Size divides the screen by it, and ApplyToTransform writes it to
 * the Transform with the matching position. Canvases register with UiSystem when constructed, and
 * enabling or disabling one marks the layout dirty.
 */
#include "platform/ui/canvas.h"

#include "platform/app/screen.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

Canvas::Canvas() {
    UiSystem::RegisterCanvas(*this);
}
Canvas::~Canvas() {
    // The system is told only while a context still exists, as a canvas may be destroyed after it.
    if (HasContext()) UiSystem::CanvasRemoved();
}

Canvas* Canvas::Create(std::string name, int sortingOrder) {
    GameObject* go = GameObject::Create(std::move(name));
    RectTransform::Of(*go);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

void Canvas::Awake() {
    RectTransform::Of(GetGameObject());
}
void Canvas::OnEnable() {
    detail::MarkUiLayoutDirty();
}
void Canvas::OnDisable() {
    detail::MarkUiLayoutDirty();
}

float Canvas::ScaleFactor() const {
    const ScaleInputs inputs{Screen::Width(),     Screen::Height(),         scaleMode.Get(),
                             referenceResolution, matchWidthOrHeight.Get(), constantScaleFactor.Get()};
    // Recomputes only when an input differs from the last call, so any new setting that affects
    // the scale must join ScaleInputs.
    if (!(inputs == scaleInputs_)) {
        scaleInputs_ = inputs;
        scale_ = ComputeScaleFactor();
    }
    return scale_;
}

float Canvas::ComputeScaleFactor() const {
    // A constant of zero or less falls back to 1, which keeps Size from dividing by zero.
    if (scaleMode.Get() == CanvasScaleMode::ConstantPixelSize)
        return constantScaleFactor.Get() > 0 ? constantScaleFactor.Get() : 1.0f;
    return ScaleWithScreenSize(
        glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())),
        referenceResolution, matchWidthOrHeight.Get());
}

float Canvas::ScaleWithScreenSize(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight) {
    if (reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms gives a geometric mean: a 3840 x 1080 screen with a 1920 x 1080
    // reference has logs 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::Size() const {
    return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) /
           ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return !parent || !RectTransform::Find(parent->GetGameObject());
}

RectTransform& Canvas::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

void Canvas::ApplyToTransform() const {
    Transform& t = GetTransform();
    const float scale = ScaleFactor();
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const RectTransform* rect = RectTransform::Find(GetGameObject());
    const glm::vec2 pivot = rect ? rect->Pivot() : glm::vec2(0.5f);
    // Puts the pivot at its own fraction of the screen, so the rectangle covers the screen
    // whatever the pivot is.
    const glm::vec3 position(screen * pivot, 0);
    // Each value is compared first, so an unchanged canvas causes no Transform writes.
    if ((t.Parent() ? t.Position() : t.LocalPosition()) != position) t.SetPosition(position);
    if (t.LocalScale() != glm::vec3(scale)) t.SetLocalScale(glm::vec3(scale));
    if (t.LocalRotation() != glm::quat(1, 0, 0, 0)) t.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace engine
