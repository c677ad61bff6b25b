/*
 * Flattens the active root canvases into one back-to-front list of graphics and answers both hit
 * tests and the draw list from it, so the two agree on order, placement and clipping. CollectNodes
 * first brings the layout up to date, then walks down each canvas carrying alpha, clip and matrix
 * from parent to child. Raycast reads the list from its end, BuildDrawList from its start. A dirty
 * flag, the frame number and the screen size decide whether the layout pass runs again.
 */
#include "platform/ui/ui_system.h"

#include "platform/app/screen.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/selectable.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <cmath>

#include <algorithm>

namespace engine {

namespace detail {
void MarkUiLayoutDirty() {
    if (HasContext()) UiSystem::MarkLayoutDirty();
}
}  // namespace detail

// A drawn graphic in draw order, with what its parents add to it.
struct UiSystem::Node {
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    // In screen pixels, and meaningful only while clipped is true.
    UiRect clip;
    // False for a graphic whose own object has a Mask that hides its graphic; BuildDrawList skips
    // it, but Raycast still counts it.
    bool visible = true;
    glm::mat4 world{1};  // local to screen pixels
    // Its origin is the pivot: 200 by 100 with pivot (0.5, 0.5) starts at (-100, -50).
    UiRect local;        // the rectangle in its own space
};

// The hook captures no instance: EnsureLayout looks up the system of whichever context is current
// when the hook runs.
UiSystem::UiSystem() {
    // The once-a-frame layout pass, after Update and routines moved things, before LateUpdate.
    Ctx().hooks.animation.push_back([](float) { UiSystem::EnsureLayout(); });
}

namespace {

// The last context's system, so the many calls of a layout pass skip the module lookup. A
// system clears it when it goes, so it never outlives its context.
thread_local const EngineContext* gCachedContext = nullptr;
thread_local UiSystem* gCachedSystem = nullptr;

}  // namespace

// Contexts are compared by address, so a stale entry could match a new context made at the old
// one's address. An entry for another system is left alone.
UiSystem::~UiSystem() {
    if (gCachedSystem == this) {
        gCachedSystem = nullptr;
        gCachedContext = nullptr;
    }
}

UiSystem& UiSystem::Get() {
    EngineContext& context = Ctx();
    if (gCachedContext != &context || !gCachedSystem) {
        gCachedSystem = &context.Module<UiSystem>();
        gCachedContext = &context;
    }
    return *gCachedSystem;
}

// [SECTION] Canvases

void UiSystem::RegisterCanvas(Canvas& canvas) {
    UiSystem& ui = Get();
    // Dead handles are dropped here, since CanvasRemoved leaves them in the list; RootCanvases
    // skips them meanwhile.
    std::erase_if(ui.canvases_, [](const Ref<Canvas>& c) { return !c.IsAlive(); });
    ui.canvases_.emplace_back(&canvas);
    ++ui.canvasGeneration_;
    // Set directly, not through MarkLayoutDirty, so a canvas made during a layout pass still gets
    // a pass at the next EnsureLayout.
    ui.dirty_ = true;
}

void UiSystem::CanvasRemoved() {
    UiSystem& ui = Get();
    ++ui.canvasGeneration_;
    ui.dirty_ = true;
}

std::vector<Canvas*> UiSystem::RootCanvases() {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.Get();
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    }
    // Stable, so canvases with equal sorting order keep the order in which they were registered.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

// [SECTION] Layout

void UiSystem::MarkLayoutDirty() {
    UiSystem& ui = Get();
    // Marks raised during a pass are dropped; otherwise changes made by the pass itself would
    // leave the flag set and the next query would lay out again.
    if (!ui.inLayout_) ui.dirty_ = true;
}

void UiSystem::ForceUpdateLayout() {
    MarkLayoutDirty();
    EnsureLayout();
}

void UiSystem::EnsureLayout() {
    UiSystem& ui = Get();
    // A rectangle queried from inside the pass lands here again; returning at once prevents
    // endless recursion, and the caller sees the sizes set so far.
    if (ui.inLayout_) return;
    const std::uint64_t frame = Time::FrameCount();
    const int width = Screen::Width(), height = Screen::Height();
    if (!ui.dirty_ && frame == ui.layoutFrame_ && width == ui.layoutWidth_ && height == ui.layoutHeight_)
        return;
    ui.inLayout_ = true;
    // Cleared before the pass, so that a canvas registered while it runs can set it again and not
    // be forgotten.
    ui.dirty_ = false;
    ui.layoutFrame_ = frame;
    ui.layoutWidth_ = width;
    ui.layoutHeight_ = height;
    ui.RunLayout();
    ui.inLayout_ = false;
}

void UiSystem::RunLayout() {
    for (Canvas* canvas : RootCanvases()) LayoutTree(canvas->GetRectTransform(), nullptr, {0, 0});
}

// Works from the top down: an element's size must be final before its children are measured
// against it.
void UiSystem::LayoutTree(const RectTransform& rect, const RectTransform* parent, glm::vec2 parentSize) {
    glm::vec2 size = parent ? rect.SyncWithParent(parentSize, parent->Pivot()) : rect.SyncAsRoot();
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    UiBehaviour::ForEach(rect, [&](UiBehaviour& b) {
        if (!b.Enabled()) return;
        if (b.GetRole() == UiBehaviour::Role::SizeFitter && !fitter)
            fitter = static_cast<ContentSizeFitter*>(&b);
        if (b.GetRole() == UiBehaviour::Role::LayoutGroup && !group) group = static_cast<LayoutGroup*>(&b);
    });
    // The fitter sizes the element first, then the group places the children in that size.
    if (fitter) fitter->Apply();
    if (group) group->SetLayout();
    if (fitter || group) size = rect.SyncedSize();
    for (const Transform* child : rect.GetTransform().Children()) {
        const GameObject& childObject = child->GetGameObject();
        // An inactive child is left out with its whole subtree, as is one without a RectTransform;
        // CollectNodes stops its walk in the same two cases.
        if (!childObject.ActiveSelf()) continue;
        if (auto* childRect = RectTransform::Find(childObject)) LayoutTree(*childRect, &rect, size);
    }
}

// [SECTION] Graphics in draw order

namespace {

// Handed down by value, so what one child adds never reaches its siblings.
struct VisitState {
    int sortingOrder = 0;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    UiRect clip;
};

// Translation, rotation and scale as one matrix (the same pose Transform::LocalToWorldMatrix
// composes), built directly.
glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m(glm::mat3_cast(t.LocalRotation()));
    const glm::vec3 scale = t.LocalScale();
    // Scaling the columns of the rotation applies the scale first, along the element's own axes;
    // the position column stays unscaled.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(t.LocalPosition(), 1);
    return m;
}

// The upright box around the transformed corners. A 100 by 100 square turned by 45 degrees gives a
// box about 141 wide, so a turned mask clips to more than its own shape.
UiRect Bounds(const glm::mat4& world, const UiRect& local) {
    const glm::vec2 corners[4] = {
        local.Min(), {local.XMin(), local.YMax()}, local.Max(), {local.XMax(), local.YMin()}};
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec2& c : corners) {
        const glm::vec2 p(world * glm::vec4(c, 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UiRect::FromMinMax(lo, hi);
}

}  // namespace

// Parents come before their children and earlier siblings before later ones, so a later node lies
// on top. Faded-out elements stay in the list.
std::vector<UiSystem::Node> UiSystem::CollectNodes() {
    EnsureLayout();
    std::vector<Node> nodes;
    std::vector<Graphic*> graphics;  // of the object being visited (pushed before its children)
    // Walks down from each root canvas carrying the parent's size, pivot and matrix, so each
    // element costs one step (no walk back up per element).
    auto visit = [&nodes, &graphics](auto& self, const Transform& t, VisitState state,
                                     const RectTransform* parent, glm::vec2 parentSize,
                                     const glm::mat4& parentWorld) -> void {
        const GameObject& go = t.GetGameObject();
        if (!go.ActiveSelf() || go.IsDestroying()) return;
        float alpha = 1;
        bool blocks = true, ignoreParents = false;
        const RectMask2D* mask = nullptr;
        graphics.clear();
        const RectTransform* rect = RectTransform::Find(go);
        if (!rect) return;
        UiBehaviour::ForEach(*rect, [&](UiBehaviour& b) {
            if (!b.Enabled()) return;
            switch (b.GetRole()) {
                case UiBehaviour::Role::Graphic:
                    graphics.push_back(static_cast<Graphic*>(&b));
                    break;
                case UiBehaviour::Role::CanvasGroup: {
                    // CanvasGroups of this object apply to it and everything below.
                    const auto& group = static_cast<const CanvasGroup&>(b);
                    alpha *= group.alpha;
                    blocks = blocks && group.blocksRaycasts;
                    ignoreParents = ignoreParents || group.ignoreParentGroups;
                    break;
                }
                case UiBehaviour::Role::RectMask:
                    mask = static_cast<const RectMask2D*>(&b);
                    break;
                default:
                    break;
            }
        });
        const glm::vec2 size =
            parent ? rect->SyncWithParent(parentSize, parent->Pivot()) : rect->SyncAsRoot();
        const glm::mat4 world = parent ? parentWorld * LocalMatrix(t) : t.LocalToWorldMatrix();
        const glm::vec2 pivot = rect->Pivot();
        const UiRect local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};

        // A group that ignores its parents replaces the inherited values instead of combining with
        // them: under a parent at 0.5, a group at 0.4 gives 0.2, or 0.4 when it ignores the
        // parent.
        state.alpha = ignoreParents ? alpha : state.alpha * alpha;
        state.blocksRaycasts = ignoreParents ? blocks : state.blocksRaycasts && blocks;
        const auto* fullMask = dynamic_cast<const Mask*>(mask);
        // Pushed before the mask below changes the state, so a mask clips the children but not the
        // graphics on its own object.
        for (Graphic* g : graphics)
            nodes.push_back({g, state.sortingOrder, state.alpha, state.blocksRaycasts, state.clipped,
                             state.clip, !fullMask || fullMask->showMaskGraphic, world, local});
        if (mask) {
            const UiRect area = Bounds(world, local);
            // Nested masks leave only their common area. If they do not meet, the clip is empty
            // and Contains rejects every point.
            state.clip = state.clipped ? state.clip.Intersect(area) : area;
            state.clipped = true;
        }
        for (const Transform* child : t.Children()) self(self, *child, state, rect, size, world);
    };
    for (Canvas* canvas : RootCanvases()) {
        VisitState state;
        // Taken from the root alone: a canvas nested below it is drawn at its place in the
        // hierarchy.
        state.sortingOrder = canvas->sortingOrder;
        visit(visit, canvas->GetTransform(), state, nullptr, {0, 0}, glm::mat4(1));
    }
    return nodes;
}

// [SECTION] Hit testing

std::vector<UiRaycastHit> UiSystem::Raycast(glm::vec2 screenPoint) {
    const std::vector<Node> nodes = CollectNodes();
    std::vector<UiRaycastHit> hits;
    // Runs from the last node to the first, so the top-most hit comes first in the result.
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const Node& node = nodes[i];
        // Alpha and visible are not looked at, so a fully transparent graphic still catches
        // pointers.
        if (!node.graphic->raycastTarget || !node.blocksRaycasts) continue;
        if (node.clipped && !node.clip.Contains(screenPoint)) continue;
        glm::vec2 local;
        if (!RectTransformUtility::ScreenPointToLocalPoint(node.world, screenPoint, local) ||
            !node.local.Contains(local))
            continue;
        // The depth is the index in the full node list. It can differ from UiDrawItem::order,
        // which counts only the items drawn.
        hits.push_back({Ref<Graphic>(node.graphic), node.sortingOrder, static_cast<int>(i)});
    }
    return hits;
}

std::vector<UiRaycastHit> UiSystem::RaycastAll(glm::vec2 screenPoint) {
    return Get().Raycast(screenPoint);
}

Graphic* UiSystem::RaycastTop(glm::vec2 screenPoint) {
    const std::vector<UiRaycastHit> hits = Get().Raycast(screenPoint);
    return hits.empty() ? nullptr : hits.front().graphic.Get();
}

bool UiSystem::IsOnTop(const GameObject& element, glm::vec2 screenPoint) {
    const Graphic* top = RaycastTop(screenPoint);
    for (const Transform* t = top ? &top->GetTransform() : nullptr; t; t = t->Parent())
        if (&t->GetGameObject() == &element) return true;
    return false;
}

bool UiSystem::IsUncovered(const RectTransform& element, glm::vec2 screenPoint) {
    const Graphic* top = RaycastTop(screenPoint);
    // No graphic at all counts as uncovered, and so does another element of the same root canvas
    // lying on top.
    return !top || top->GetRectTransform().RootCanvas() == element.RootCanvas();
}

// [SECTION] Selection

Selectable* UiSystem::CurrentSelected() {
    return Get().selected_.Get();
}

void UiSystem::SetSelected(Selectable* selectable) {
    UiSystem& ui = Get();
    Selectable* old = ui.selected_.Get();
    if (old == selectable) return;
    // Stored before the callbacks, so OnDeselect already sees the new selection through
    // CurrentSelected.
    ui.selected_ = selectable;
    if (old) {
        SafeCallback("OnDeselect", [&] { old->OnDeselect(); });
        old->RefreshTransition();
    }
    // OnDeselect may have selected something else in turn; then OnSelect must not follow for this
    // one.
    if (selectable && ui.selected_.Get() == selectable) {
        SafeCallback("OnSelect", [&] { selectable->OnSelect(); });
        selectable->RefreshTransition();
    }
}

InputField* UiSystem::FocusedInputField() {
    auto* field = dynamic_cast<InputField*>(CurrentSelected());
    return field && field->IsFocused() ? field : nullptr;
}

// [SECTION] Drawing

namespace {

// The local rectangle an image draws: fitted to the sprite's proportions, then cut by a fill.
UiRect ImageArea(const Image& image, UiRect r, UiDrawItem& item) {
    const glm::vec2 sprite = UiSystem::SpriteSize(image.sprite);
    // An unknown sprite has size zero and keeps the full rectangle; the checks also keep the
    // divisions below from dividing by zero.
    if (image.preserveAspect && sprite.x > 0 && sprite.y > 0 && r.width > 0 && r.height > 0) {
        const float spriteAspect = sprite.x / sprite.y;
        const float rectAspect = r.width / r.height;
        // The sprite is wider than the rectangle: keep the width and centre vertically. A 200 by
        // 100 sprite in a 100 by 100 rectangle gets height 50 and moves up by 25.
        if (spriteAspect > rectAspect) {
            const float h = r.width / spriteAspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        } else {
            const float w = r.height * spriteAspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        }
    }
    // Cut after the fitting, so the amount is a share of the image as drawn, not of the element.
    if (image.type == ImageType::Filled &&
        (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical)) {
        const int axis = image.fillMethod == FillMethod::Horizontal ? 0 : 1;
        const float amount = image.FillAmount();
        glm::vec2 lo = r.Min(), hi = r.Max();
        const float length = hi[axis] - lo[axis];
        // Origin 1 keeps the right or top end, other values the left or bottom one. At amount 0.25
        // on a 200 wide image from x = 0, origin 1 draws 150 to 200 with uvMin.x 0.75; otherwise 0
        // to 50 with uvMax.x 0.25.
        if (image.fillOrigin == 1) {
            lo[axis] = hi[axis] - length * amount;
            item.uvMin[axis] = 1 - amount;
        } else {
            hi[axis] = lo[axis] + length * amount;
            item.uvMax[axis] = amount;
        }
        r = UiRect::FromMinMax(lo, hi);
    }
    return r;
}

}  // namespace

std::vector<UiDrawItem> UiSystem::BuildDrawList() {
    UiSystem& ui = Get();
    const std::vector<Node> nodes = ui.CollectNodes();
    const InputField* focused = FocusedInputField();
    const Graphic* caretText = focused ? static_cast<const Graphic*>(focused->TextComponent()) : nullptr;
    std::vector<UiDrawItem> items;
    items.reserve(nodes.size());
    for (const Node& node : nodes) {
        if (!node.visible || node.alpha <= 0) continue;
        const Graphic& graphic = *node.graphic;
        UiDrawItem item;
        item.graphic = &graphic;
        item.sortingOrder = node.sortingOrder;
        // Skipped nodes never reach the push at the end, so this equals the item's index in the
        // result, without gaps.
        item.order = static_cast<int>(items.size());
        item.clipped = node.clipped;
        item.clip = node.clip;
        item.color = graphic.DrawColor();
        item.color.w *= node.alpha;
        UiRect area = node.local;
        const auto* text = dynamic_cast<const Text*>(&graphic);
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            // Only images are dropped by their own alpha; a text's runs carry colours of their
            // own.
            if (item.color.w <= 0) continue;
            item.kind = UiDrawKind::Image;
            item.sprite = image->sprite;
            item.imageType = image->type;
            item.fillMethod = image->fillMethod;
            item.fillAmount = image->type == ImageType::Filled ? image->FillAmount() : 1.0f;
            item.fillOrigin = image->fillOrigin;
            item.fillClockwise = image->fillClockwise;
            area = ImageArea(*image, area, item);
        } else if (text) {
            item.kind = UiDrawKind::Text;
            item.alignment = text->alignment;
            item.wrap = text->horizontalOverflow == HorizontalWrapMode::Wrap;
            item.lineSpacing = text->lineSpacing;
            item.font = text->font;
            item.caret = caretText == &graphic;
        }
        const glm::mat4& m = node.world;
        const glm::vec2 corners[4] = {
            area.Min(), {area.XMin(), area.YMax()}, area.Max(), {area.XMax(), area.YMin()}};
        for (int c = 0; c < 4; ++c) item.corners[c] = glm::vec2(m * glm::vec4(corners[c], 0, 1));
        glm::vec2 lo = item.corners[0], hi = item.corners[0];
        for (const glm::vec2& c : item.corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        item.rect = UiRect::FromMinMax(lo, hi);
        // Rows scrolled out of a masked view cost nothing to draw; a text that may overflow its
        // rectangle could still reach into the view, so it stays.
        const bool mayOverflow = text && (text->horizontalOverflow == HorizontalWrapMode::Overflow ||
                                          text->verticalOverflow == VerticalWrapMode::Overflow);
        if (item.clipped && !mayOverflow && !item.rect.Overlaps(item.clip)) continue;
        if (text) {
            // The length of the first matrix column is the horizontal scale, whatever the
            // rotation. At a scale of 2 a run of size 14 becomes 28 pixels.
            const float pixelScale = glm::length(glm::vec3(m[0]));
            const glm::vec4 tint = graphic.Tint();
            // Fetched only after the clipping test, so a row out of view costs no text work. The
            // item's copy is changed below, not the text's own lines.
            item.lines = text->Lines();
            for (auto& line : item.lines)
                for (TextRun& run : line) {
                    run.style.size *= pixelScale;
                    run.style.color *= tint;
                    run.style.color.w *= node.alpha;
                }
        }
        items.push_back(std::move(item));
    }
    return items;
}

void UiSystem::SetSpriteSize(std::string name, glm::vec2 size) {
    Get().spriteSizes_[std::move(name)] = size;
    MarkLayoutDirty();
}

glm::vec2 UiSystem::SpriteSize(std::string_view name) {
    if (name.empty()) return {0, 0};
    const UiSystem& ui = Get();
    auto it = ui.spriteSizes_.find(std::string(name));
    // An unknown name gives zero, which ImageArea takes as no proportions to keep.
    return it == ui.spriteSizes_.end() ? glm::vec2(0) : it->second;
}

// [SECTION] Tests

glm::vec2 UiSystem::ScreenPositionOf(const GameObject& element) {
    if (const auto* rect = element.GetComponent<RectTransform>()) return rect->PixelRect().Center();
    const glm::vec3 p = element.GetTransform().Position();
    return {p.x, p.y};
}

glm::vec2 UiSystem::ScreenPositionOf(const Component& element) {
    return ScreenPositionOf(element.GetGameObject());
}

}  // namespace engine
