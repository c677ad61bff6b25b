/*
 * Keeps a Transform's local position in line with anchors, pivot and parent size. The setters
 * store a value and mark the layout dirty; the sync functions later shift the local position by
 * however far the anchor reference point moved, so the anchored position survives. SyncedSize
 * recurses to the root first, because a rectangle's size and reference depend on its parent's.
 * AnchoredPosition and Rect run UiSystem::EnsureLayout before they sync, while the setters that
 * store placement only sync. The const methods write to the mutable reference and lookup caches,
 * so reading a rectangle can move its Transform.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_field.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_system.h"

#include <glm/mat4x4.hpp>

#include <algorithm>

namespace engine {

// [SECTION] Creation

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    RectTransform& rect = Of(*go);
    // Puts the pivot on the anchor reference point. Without this call a local position of 0 would
    // stay: under a 200 by 100 parent with pivot (0, 0), the default anchors give the reference
    // (100, 50), and the anchored position would read (-100, -50).
    rect.SetAnchoredPosition({0, 0});
    return &rect;
}

RectTransform* RectTransform::Create(std::string name, RectTransform& parent) {
    return Create(std::move(name), &parent.GetTransform());
}

// Find skips a RectTransform that is being destroyed, so a new one is added even while the old one
// is still in the component list.
RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = Find(object)) return *rect;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const GameObject& object) {
    const auto& components = object.Components();
    // Made right after its object, a RectTransform is nearly always the second component; a
    // cast that succeeds on the exact type is cheap, one that fails is not.
    if (components.size() > 1)
        if (auto* rect = dynamic_cast<RectTransform*>(components[1].get()); rect && !rect->IsDestroying())
            return rect;
    const Transform* transform = &object.GetTransform();
    for (const auto& component : components) {
        // Skipping the object's own Transform saves a cast that is bound to fail.
        if (component.get() == static_cast<const Component*>(transform)) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(component.get()); rect && !rect->IsDestroying())
            return rect;
    }
    return nullptr;
}

void RectTransform::OnEnable() {
    Changed();
}
void RectTransform::OnDisable() {
    Changed();
}

// Only raises the dirty flag; the Transform itself moves at the next sync.
void RectTransform::Changed() {
    detail::MarkUiLayoutDirty();
}

// [SECTION] Placement

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    // Sync before storing, so that lastReference_ belongs to the old anchors and the next sync can
    // move the position by the difference. With a 200 wide parent, all pivots 0.5 and both anchors
    // at 0.5, setting min x to 0 takes the reference from 0 to -50; local x follows and the
    // anchored x stays. On a rectangle not yet synced, storing first would change the anchored
    // position instead.
    SyncedSize();
    anchorMin_ = anchor;
    Changed();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    SyncedSize();
    anchorMax_ = anchor;
    Changed();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    SyncedSize();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}

// When the anchors meet, the pivot does not enter the reference, so the local position stays and
// the rectangle slides around it: at width 100, going from pivot 0.5 to 0 moves the left edge from
// -50 to 0.
void RectTransform::SetPivot(glm::vec2 pivot) {
    SyncedSize();
    pivot_ = pivot;
    Changed();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    UiSystem::EnsureLayout();
    SyncedSize();
    const glm::vec3 local = GetTransform().LocalPosition();
    return glm::vec2(local.x, local.y) - lastReference_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    SyncedSize();
    Transform& t = GetTransform();
    const glm::vec3 local = t.LocalPosition();
    const glm::vec2 target = lastReference_ + position;
    // Writing only on a difference keeps a repeated call with the same position from marking the
    // layout dirty.
    if (local.x != target.x || local.y != target.y) {
        t.SetLocalPosition({target.x, target.y, local.z});
        Changed();
    }
}

glm::vec3 RectTransform::AnchoredPosition3D() const {
    const glm::vec2 p = AnchoredPosition();
    return {p.x, p.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 position) {
    SetAnchoredPosition({position.x, position.y});
    Transform& t = GetTransform();
    // Read again after the call above, which may have moved x and y; an earlier copy would put
    // them back.
    glm::vec3 local = t.LocalPosition();
    local.z = position.z;
    t.SetLocalPosition(local);
}

glm::vec2 RectTransform::SizeDelta() const {
    // While a canvas drives this rectangle its size is reported; the stored sizeDelta_ is kept and
    // counts again once the canvas no longer drives it.
    if (const Canvas* canvas = DrivingCanvas()) return canvas->Size();
    return sizeDelta_;
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    if (size == sizeDelta_) return;
    SyncedSize();
    sizeDelta_ = size;
    Changed();
}

glm::vec2 RectTransform::OffsetMin() const {
    // The span between the anchors cancels out, so this holds for stretched rectangles too.
    // Position 10, size delta 100 and pivot 0.5 give -40 here and 60 for OffsetMax.
    return AnchoredPosition() - SizeDelta() * pivot_;
}
glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + SizeDelta() * (glm::vec2(1) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMin();
    // Read before the size changes, because AnchoredPosition asks for a layout, which would see
    // the change half applied.
    const glm::vec2 position = AnchoredPosition();
    SetSizeDelta(sizeDelta_ - change);
    // Moving the position by the share beyond the pivot holds the opposite corner. From position
    // 0, size 100 and pivot 0.5, moving the offset from -50 to -30 gives size 80 and position 10,
    // so OffsetMax is still 50.
    SetAnchoredPosition(position + change * (glm::vec2(1) - pivot_));
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMax();
    const glm::vec2 position = AnchoredPosition();
    SetSizeDelta(sizeDelta_ + change);
    // The mirror case: the lower corner is held, so the position takes the pivot's share of the
    // change.
    SetAnchoredPosition(position + change * pivot_);
}

void RectTransform::SetLayoutPlacement(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta,
                                       glm::vec2 anchoredPosition) {
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->SyncedSize() : glm::vec2(0);
    const glm::vec2 parentPivot = parent ? parent->pivot_ : glm::vec2(0.5f);
    // Brings lastReference_ up to date with the old anchors; the comparison below relies on it.
    SyncWithParent(parentSize, parentPivot);
    Transform& t = GetTransform();
    glm::vec3 local = t.LocalPosition();
    // An exact match returns before Changed, so placing a rectangle where it already is does not
    // dirty the layout.
    if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && sizeDelta == sizeDelta_ &&
        glm::vec2(local.x, local.y) - lastReference_ == anchoredPosition)
        return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    // The reference is stored together with the position, so the next sync finds no difference and
    // does not shift the rectangle a second time.
    lastReference_ = parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parentPivot);
    local.x = lastReference_.x + anchoredPosition.x;
    local.y = lastReference_.y + anchoredPosition.y;
    t.SetLocalPosition(local);
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->SyncedSize()[i] : 0.0f;
    glm::vec2 delta = sizeDelta_;
    // Solves size = span + delta for one axis: a 200 wide parent with anchors 0 and 1 needs a
    // delta of -50 for a width of 150. Without a parent rectangle the span is 0 and the delta is
    // the size.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

const std::vector<UiBehaviour*>& RectTransform::UiComponents() const {
    const auto& components = GetGameObject().Components();
    const Component* last = components.empty() ? nullptr : components.back().get();
    if (components.size() != componentCount_ || last != lastComponent_) {
        // Components are only appended, and freed only by being taken out of the list, so the
        // count and the last one tell whether the list changed.
        componentCount_ = components.size();
        lastComponent_ = last;
        uiComponents_.clear();
        for (const auto& component : components) {
            // Neither of these is a UiBehaviour of interest here, and skipping them saves casts.
            // Disabled or destroying components are not filtered out.
            if (component.get() == this || component.get() == &GetTransform()) continue;
            if (auto* b = dynamic_cast<UiBehaviour*>(component.get())) uiComponents_.push_back(b);
        }
    }
    return uiComponents_;
}

// [SECTION] Keeping the Transform in line with the anchors

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    if (!parent) return nullptr;
    const ObjectId id = parent->GetInstanceId();
    // Only a found rectangle is reused. When the parent has none, each call searches again, so one
    // added later is noticed.
    if (id == cachedParent_)
        if (RectTransform* rect = cachedParentRect_.Get(); rect && !rect->IsDestroying()) return rect;
    RectTransform* rect = Find(parent->GetGameObject());
    cachedParent_ = id;
    cachedParentRect_ = rect;
    return rect;
}

Canvas* RectTransform::DrivingCanvas() const {
    // A canvas below another rectangle does not drive its size; it is laid out by its anchors.
    if (ParentRect()) return nullptr;
    const std::uint64_t generation = UiSystem::CanvasGeneration();
    if (generation != cachedCanvasGeneration_) {
        cachedCanvas_ = GetGameObject().GetComponent<Canvas>();
        cachedCanvasGeneration_ = generation;
    }
    Canvas* canvas = cachedCanvas_.Get();
    // The enabled and destroying states are tested on each call, since the cache only remembers
    // which canvas it is.
    return canvas && canvas->Enabled() && !canvas->IsDestroying() ? canvas : nullptr;
}

// Keeps overwriting the result on the way up, so the outermost canvas wins. The walk ends at the
// first ancestor without a RectTransform, and disabled canvases count as well.
Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    for (const RectTransform* r = this; r; r = r->ParentRect())
        if (Canvas* c = r->GetGameObject().GetComponent<Canvas>()) root = c;
    return root;
}

glm::vec2 RectTransform::SyncedSize() const {
    if (const RectTransform* parent = ParentRect())
        return SyncWithParent(parent->SyncedSize(), parent->pivot_);
    return SyncAsRoot();
}

glm::vec2 RectTransform::SyncAsRoot() const {
    if (const Canvas* canvas = DrivingCanvas()) {
        canvas->ApplyToTransform();
        return canvas->Size();
    }
    // With a parent size of 0 the reference is 0, so the anchored position equals the local one
    // and the size is sizeDelta_.
    return SyncWithParent({0, 0}, {0.5f, 0.5f});
}

glm::vec2 RectTransform::SyncWithParent(glm::vec2 parentSize, glm::vec2 parentPivot) const {
    const glm::vec2 size = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    // With a 200 wide parent of pivot 0.5, anchors 0 and 1 and an own pivot of 0, this is 200 * (0
    // + 1 * 0 - 0.5) = -100, the parent's left edge.
    const glm::vec2 reference = parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parentPivot);
    Transform& t = GetTransform();
    const ObjectId parentId = t.Parent() ? t.Parent()->GetInstanceId() : ObjectId{};
    // The first sync also takes this branch, but only a later change of parent marks the layout
    // dirty.
    if (!referenceValid_ || parentId != lastParent_) {
        // A new parent: the local position stays (the Transform kept the world or local pose
        // as it was asked) and the anchored position follows from it.
        if (referenceValid_) detail::MarkUiLayoutDirty();
        referenceValid_ = true;
        lastParent_ = parentId;
        lastReference_ = reference;
    } else if (reference != lastReference_) {
        glm::vec3 local = t.LocalPosition();
        // Adds the difference rather than assigning a position, which preserves moves made
        // directly on the Transform. With both anchors at 1, a parent growing from 200 to 300
        // takes the reference from 100 to 150, and a local x of 90 becomes 140.
        local.x += reference.x - lastReference_.x;
        local.y += reference.y - lastReference_.y;
        t.SetLocalPosition(local);
        lastReference_ = reference;
    }
    return size;
}

// [SECTION] Computed rectangle

UiRect RectTransform::Rect() const {
    UiSystem::EnsureLayout();
    const glm::vec2 size = SyncedSize();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const UiRect r = Rect();
    return {glm::vec3(r.XMin(), r.YMin(), 0), glm::vec3(r.XMin(), r.YMax(), 0),
            glm::vec3(r.XMax(), r.YMax(), 0), glm::vec3(r.XMax(), r.YMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    const glm::mat4 m = GetTransform().LocalToWorldMatrix();
    for (auto& c : corners) c = glm::vec3(m * glm::vec4(c, 1));
    return corners;
}

namespace {

// Drops z and returns the axis-aligned box, which is larger than a rotated rectangle: a square of
// side 100 turned by 45 degrees gives about 141.
UiRect Bounds(const std::array<glm::vec3, 4>& corners) {
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return UiRect::FromMinMax(lo, hi);
}

}  // namespace

UiRect RectTransform::PixelRect() const {
    return Bounds(GetWorldCorners());
}

UiRect RectTransform::CanvasRect() const {
    std::array<glm::vec3, 4> corners = GetWorldCorners();
    const Canvas* canvas = RootCanvas();
    if (!canvas) return Bounds(corners);
    const Transform& canvasTransform = canvas->GetTransform();
    // Points in the canvas's space are relative to its pivot; adding this moves the origin to the
    // bottom-left corner. For an 800 by 600 canvas with pivot 0.5 it is (400, 300).
    const glm::vec2 origin = canvas->Size() * canvas->GetRectTransform().Pivot();
    for (auto& c : corners) c = canvasTransform.InverseTransformPoint(c) + glm::vec3(origin, 0);
    return Bounds(corners);
}

}  // namespace engine
