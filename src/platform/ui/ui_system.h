#pragma once
// The interface of one engine context: its canvases, the layout pass, hit tests, pointer
// dispatch (press, click, drag, enter and exit, focus) and the draw list for the front end.
// The state is a per-context module; the static calls reach the current context's.
//
// Rules of dispatch: a pointer-down goes to the top-most graphic under it that catches
// pointers (the canvas with the highest sorting order first, then later siblings over earlier
// ones); each event type then goes to the nearest object from there up that receives it (see
// UiBehaviour). A click needs the release over the same receiver. A drag begins after 10
// pixels of movement (at once for sliders and sticks); if its receiver is not the pressed one,
// the press is cancelled (a list scrolled by a drag on one of its buttons does not click it).
// The mouse wheel goes, as a Scroll event, to the nearest receiver from the element under the
// mouse up (the scroll view around a list's row), whether a button is held or not.
// Listeners may show, hide or destroy elements; dispatch holds handles, never raw pointers.

#include "platform/core/ref.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/ui_draw_item.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;
class InputField;
class RectTransform;
class Selectable;
class UiBehaviour;
struct PointerState;

/// A graphic under a screen point.
struct UiRaycastHit {
    Ref<Graphic> graphic;
    int sortingOrder = 0;
    /// Its place in the draw order (higher is on top).
    int depth = 0;
};

/// What became of a pointer that went down this frame.
struct UiPointerDown {
    int pointerId = 0;
    glm::vec2 position{0};
    /// The right mouse button: the interface ignores it (it looks around).
    bool secondary = false;
    /// The interface took it; otherwise it belongs to the 3D scene.
    bool takenByUi = false;
};

class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // [SECTION] Hit testing
    /// Graphics under a screen point that catch pointers, top-most first: active and enabled,
    /// raycastTarget set, inside their masks, not under a CanvasGroup that lets pointers through.
    static std::vector<UiRaycastHit> RaycastAll(glm::vec2 screenPoint);
    /// The top-most of them, or null.
    static Graphic* RaycastTop(glm::vec2 screenPoint);
    /// Whether the top-most graphic under the point is the element's own or one of its children's
    /// (a finger there would reach it).
    static bool IsOnTop(const GameObject& element, glm::vec2 screenPoint);
    /// Whether no graphic of a canvas other than the element's own lies over the point (the
    /// element is not hidden behind another screen there).
    static bool IsUncovered(const RectTransform& element, glm::vec2 screenPoint);
    /// Whether the interface holds this pointer (its down was taken), or, for a pointer not
    /// pressed, whether it is over a graphic that catches pointers.
    static bool IsPointerOverUi(int pointerId = 0);

    // [SECTION] Pointers and keys (the frame's input step)
    /// Dispatches this frame's pointers (after Input::BeginFrame) and the mouse wheel, then gives
    /// the focused input field its typed text and keys. Returns every pointer that went down this frame and
    /// whether the interface took it; the rest go to the 3D scene.
    static std::vector<UiPointerDown> ProcessPointers();
    /// The selected control (the last pressed interactable one), or null.
    static Selectable* CurrentSelected();
    /// Selects a control (null clears): the old one gets OnDeselect, the new one OnSelect.
    static void SetSelected(Selectable* selectable);
    /// The input field taking the keyboard, or null (a front end shows a keyboard for it).
    static InputField* FocusedInputField();

    // [SECTION] Layout
    /// Lays out every canvas when something changed since the last pass (any query of a
    /// rectangle calls this first; a pass also runs once a frame, before LateUpdate).
    static void EnsureLayout();
    /// Forgets the last pass, e.g. after re-parenting elements within a frame.
    static void MarkLayoutDirty();
    static void ForceUpdateLayout();

    // [SECTION] Drawing
    /// Every visible graphic of the active root canvases in draw order (lowest sorting order
    /// first, then hierarchy order).
    static std::vector<UiDrawItem> BuildDrawList();
    /// The pixel size of a sprite, for preserveAspect and preferred sizes (zero when unknown).
    static void SetSpriteSize(std::string name, glm::vec2 size);
    static glm::vec2 SpriteSize(std::string_view name);

    // [SECTION] Tests
    /// The centre of an element's rectangle in screen pixels (to tap it).
    static glm::vec2 ScreenPositionOf(const Component& element);
    static glm::vec2 ScreenPositionOf(const GameObject& element);

    /// Internal: a canvas made in this context, or one going away.
    static void RegisterCanvas(Canvas& canvas);
    static void CanvasRemoved();
    /// Internal: changes whenever a canvas is made or goes (for cached look-ups).
    static std::uint64_t CanvasGeneration() { return Get().canvasGeneration_; }

private:
    struct Node;
    struct PointerTrack {
        Ref<GameObject> press;
        Ref<GameObject> drag;
        std::vector<Ref<GameObject>> hovered;
        glm::vec2 pressPosition{0};
        bool eligibleForClick = false;
        bool dragging = false;
        bool useDragThreshold = true;
        bool takenByUi = false;
    };

    static UiSystem& Get();
    std::vector<Canvas*> RootCanvases();
    std::vector<Node> CollectNodes();
    std::vector<UiRaycastHit> Raycast(glm::vec2 screenPoint);
    void RunLayout();
    void LayoutTree(const RectTransform& rect, const RectTransform* parent, glm::vec2 parentSize);
    void Dispatch(const PointerState& pointer, std::vector<UiPointerDown>& results);
    void Release(PointerTrack& track, const PointerEventData& data, bool overCurrent);
    /// Sends this frame's wheel notches to the receiver under the mouse.
    static void DispatchScroll();
    /// Enter and exit for the mouse hovering with no button held.
    void DispatchHover();
    void UpdateHover(PointerTrack& track, GameObject* hit, const PointerEventData& data);
    static GameObject* ObjectUnder(glm::vec2 screenPoint);
    /// The nearest object from `start` up with an active component receiving `type`.
    static GameObject* FindReceiver(GameObject* start, PointerEventType type);
    /// Sends an event to every receiving component of `target` (not its parents).
    static void Send(GameObject* target, PointerEventType type, const PointerEventData& data);
    static bool AnyReceiver(GameObject* target, PointerEventType type, bool (*test)(const UiBehaviour&));

    std::vector<Ref<Canvas>> canvases_;
    std::unordered_map<int, PointerTrack> tracks_;
    /// What the hovering mouse is over while no pointer is pressed.
    PointerTrack hover_;
    Ref<Selectable> selected_;
    std::unordered_map<std::string, glm::vec2> spriteSizes_;
    std::uint64_t canvasGeneration_ = 1;
    bool dirty_ = true;
    bool inLayout_ = false;
    std::uint64_t layoutFrame_ = ~std::uint64_t{0};
    int layoutWidth_ = 0;
    int layoutHeight_ = 0;
};

}  // namespace engine
