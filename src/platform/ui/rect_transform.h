#pragma once
// The rectangle of an interface object: anchors in its parent's rectangle, a pivot, a size and
// an anchored position. Scale and rotation come from the object's Transform, and the tree is
// the Transform tree.
//
// How it relates to the Transform: the Transform's local position is, as for any object, the
// pivot's position in the parent's space (relative to the parent's pivot). The anchored
// position is that local position's x and y minus the anchor reference point (the point
// between the anchors, weighted by the pivot, relative to the parent's pivot). So moving the
// Transform (a tween of the local or world position) moves the rectangle and changes the
// anchored position by the same amount; when the parent's size or the anchors change, the
// local position is moved so that the anchored position stays. Under a screen-space canvas the
// world space is screen pixels (origin bottom-left), so `GetTransform().Position()` of an
// element is its pivot on screen.

#include "platform/core/behaviour.h"
#include "platform/core/object_id.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_rect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Transform;
class UiBehaviour;

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Behaviour {
public:
    RectTransform() = default;

    /// Creates an active interface object with a RectTransform (anchored position 0) under
    /// `parent`, which may be null.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    static RectTransform* Create(std::string name, RectTransform& parent);
    /// The object's RectTransform, added when missing.
    static RectTransform& Of(GameObject& object);
    /// The object's RectTransform, or null.
    static RectTransform* Find(const GameObject& object);

    // [SECTION] Placement in the parent
    glm::vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 anchor);
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// The point (0..1 of the own rectangle) that position, rotation and scale refer to.
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot);
    /// The pivot's offset from the anchor reference point, in the parent's units.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    /// The anchored position with the local z.
    glm::vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(glm::vec3 position);
    /// The size beyond the span between the anchors (the whole size when the anchors meet).
    glm::vec2 SizeDelta() const;
    void SetSizeDelta(glm::vec2 size);
    /// The bottom-left corner's offset from the lower anchor, and the top-right corner's from
    /// the upper one.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 offset);
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 offset);
    /// Sets the size along one axis, keeping the anchors (the pivot stays where it is).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // [SECTION] Computed rectangle (laid out on demand: correct right after any change)
    /// The rectangle in its own space, relative to the pivot.
    UiRect Rect() const;
    glm::vec2 Size() const { return Rect().Size(); }
    /// Corners in the own space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    /// The same corners in world space (screen pixels under a screen-space canvas).
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// Bounds of the world corners in screen pixels, origin bottom-left.
    UiRect PixelRect() const;
    /// Bounds in the root canvas's units, origin at the canvas's bottom-left corner.
    UiRect CanvasRect() const;

    /// The parent's RectTransform, or null.
    RectTransform* ParentRect() const;
    /// The outermost canvas above (or on) this object, or null.
    Canvas* RootCanvas() const;

    /// Internal (layout groups): sets anchors, size and anchored position in one step.
    void SetLayoutPlacement(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta,
                            glm::vec2 anchoredPosition);

    /// Internal: the interface components of this object, in order (kept until the object's
    /// component list changes, so passes over the tree need no cast per component).
    const std::vector<UiBehaviour*>& UiComponents() const;

    /// Internal: brings the Transforms of this rectangle and its parents in line with their
    /// anchors (after a parent resized) and returns this rectangle's size. No layout pass.
    glm::vec2 SyncedSize() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    glm::vec2 SyncWithParent(glm::vec2 parentSize, glm::vec2 parentPivot) const;
    /// Sync of a rectangle with no parent rectangle (a root canvas sizes itself to the screen).
    glm::vec2 SyncAsRoot() const;
    /// The root canvas that sizes this rectangle, when this object is one.
    Canvas* DrivingCanvas() const;
    void Changed();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    // The anchor reference point the local position was last made to agree with.
    mutable glm::vec2 lastReference_{0};
    mutable ObjectId lastParent_;
    mutable bool referenceValid_ = false;
    // The parent's RectTransform, looked up again when the parent changes.
    mutable ObjectId cachedParent_;
    mutable Ref<RectTransform> cachedParentRect_;
    // This object's Canvas, looked up again when canvases come or go.
    mutable Ref<Canvas> cachedCanvas_;
    mutable std::uint64_t cachedCanvasGeneration_ = 0;
    mutable std::vector<UiBehaviour*> uiComponents_;
    mutable std::size_t componentCount_ = 0;
    mutable const Component* lastComponent_ = nullptr;
};

}  // namespace engine
