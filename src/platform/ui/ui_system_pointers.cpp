// UiSystem: pointer dispatch (press, click, drag, enter and exit), the mouse wheel and keyboard
// focus.

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr float kDragThreshold = 10;  // pixels a press moves before it counts as a drag

}  // namespace

// [SECTION] Finding receivers

GameObject* UiSystem::ObjectUnder(glm::vec2 screenPoint) {
    Graphic* graphic = RaycastTop(screenPoint);
    return graphic ? &graphic->GetGameObject() : nullptr;
}

// False for a null target, which lets Dispatch pass receivers that were not found. The test is a
// plain function pointer, so callers can only give lambdas without captures.
bool UiSystem::AnyReceiver(GameObject* target, PointerEventType type, bool (*test)(const UiBehaviour&)) {
    if (!target || target->IsDestroying()) return false;
    for (const auto& component : target->Components()) {
        const auto* b = dynamic_cast<const UiBehaviour*>(component.get());
        if (b && !b->IsDestroying() && b->IsActiveAndEnabled() && b->ReceivesPointerEvent(type) && test(*b))
            return true;
    }
    return false;
}

// Climbs from the start through its parents, so a click on a label can reach the button above it
// in the hierarchy. A null start gives null.
GameObject* UiSystem::FindReceiver(GameObject* start, PointerEventType type) {
    for (GameObject* go = start; go;) {
        if (AnyReceiver(go, type, [](const UiBehaviour&) { return true; })) return go;
        const Transform* parent = go->GetTransform().Parent();
        go = parent ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

void UiSystem::Send(GameObject* target, PointerEventType type, const PointerEventData& data) {
    if (!target || target->IsDestroying()) return;
    // Handles are collected before the first call, because a listener may change the object's
    // components while they are being walked.
    std::vector<Ref<UiBehaviour>> receivers;
    for (const auto& component : target->Components()) {
        auto* b = dynamic_cast<UiBehaviour*>(component.get());
        if (b && !b->IsDestroying() && b->IsActiveAndEnabled() && b->ReceivesPointerEvent(type))
            receivers.emplace_back(b);
    }
    // An earlier receiver may hide or disable a later one: look again before each call.
    for (const Ref<UiBehaviour>& ref : receivers) {
        UiBehaviour* b = ref.Get();
        if (!b || b->IsDestroying() || !b->IsActiveAndEnabled()) continue;
        SafeCallback("a pointer event", [&] {
            switch (type) {
                case PointerEventType::PointerEnter:
                    b->OnPointerEnter(data);
                    break;
                case PointerEventType::PointerExit:
                    b->OnPointerExit(data);
                    break;
                case PointerEventType::PointerDown:
                    b->OnPointerPressed(data);
                    break;
                case PointerEventType::PointerUp:
                    b->OnPointerReleased(data);
                    break;
                case PointerEventType::PointerClick:
                    b->OnPointerClick(data);
                    break;
                case PointerEventType::BeginDrag:
                    b->OnBeginDrag(data);
                    break;
                case PointerEventType::Drag:
                    b->OnDrag(data);
                    break;
                case PointerEventType::EndDrag:
                    b->OnEndDrag(data);
                    break;
                case PointerEventType::Scroll:
                    b->OnScroll(data);
                    break;
            }
        });
    }
}

// [SECTION] Dispatch

std::vector<UiPointerDown> UiSystem::ProcessPointers() {
    UiSystem& ui = Get();
    std::vector<UiPointerDown> results;
    const std::vector<PointerState> pointers = Input::Pointers();
    // A pointer that vanished without going up still ends its press and drag.
    std::vector<int> gone;
    for (const auto& [id, track] : ui.tracks_) {
        const bool present = std::any_of(pointers.begin(), pointers.end(), [id = id](const PointerState& p) {
            return p.id == id && !p.secondary;
        });
        // Collected first and erased below, since erasing inside the loop would invalidate its
        // iterator.
        if (!present) gone.push_back(id);
    }
    for (int id : gone) {
        PointerEventData data;
        data.pointerId = id;
        ui.Release(ui.tracks_[id], data, false);
        ui.tracks_.erase(id);
    }
    for (const PointerState& pointer : pointers) {
        if (pointer.secondary) {
            if (pointer.down) results.push_back({pointer.id, pointer.position, true, false});
            continue;
        }
        ui.Dispatch(pointer, results);
    }
    // Runs after the presses: once the last one has ended, hovering takes over in the same frame.
    ui.DispatchHover();
    DispatchScroll();
    // Last, so a field focused by this frame's press can already get this frame's keys.
    if (InputField* field = FocusedInputField()) field->ProcessKeyboard();
    return results;
}

void UiSystem::Dispatch(const PointerState& pointer, std::vector<UiPointerDown>& results) {
    PointerEventData data;
    data.pointerId = pointer.id;
    data.position = pointer.position;
    data.delta = pointer.delta;
    data.pressPosition = pointer.position;

    if (pointer.down) {
        // A second down without an up in between ends the older press first, without a click.
        if (auto old = tracks_.find(pointer.id); old != tracks_.end()) {
            Release(old->second, data, false);
            tracks_.erase(old);
        }
        PointerTrack& track = tracks_[pointer.id];
        // The press takes over what the hovering mouse is over, so nothing is entered twice.
        track.hovered = std::move(hover_.hovered);
        GameObject* hit = ObjectUnder(pointer.position);
        // A graphic under the pointer takes it even if nothing there receives the event.
        track.takenByUi = hit != nullptr;
        track.pressPosition = pointer.position;
        UpdateHover(track, hit, data);
        // A press anywhere but on the selected control deselects it (an edit ends).
        Selectable* pressedSelectable = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
        if (selected_.Get() && pressedSelectable != selected_.Get()) SetSelected(nullptr);

        GameObject* down = FindReceiver(hit, PointerEventType::PointerDown);
        // An object that handles only clicks can still be the pressed one, but Send below gives
        // PointerDown to down alone.
        GameObject* press = down ? down : FindReceiver(hit, PointerEventType::PointerClick);
        track.press = press;
        track.eligibleForClick = true;
        GameObject* drag = FindReceiver(hit, PointerEventType::Drag);
        track.drag = drag;
        // One receiver that opts out of the threshold is enough to start the drag at the first
        // movement.
        track.useDragThreshold = !AnyReceiver(drag, PointerEventType::Drag,
                                              [](const UiBehaviour& b) { return !b.UsesDragThreshold(); });
        if (AnyReceiver(down, PointerEventType::PointerDown,
                        [](const UiBehaviour& b) { return b.PassesPointerDownThrough(); }))
            track.takenByUi = false;
        // Recorded before the event is sent, so the answer does not depend on what listeners do.
        results.push_back({pointer.id, pointer.position, false, track.takenByUi});
        Send(down, PointerEventType::PointerDown, data);
    }

    // Looked up again because this part also serves pointers pressed in earlier frames. A pointer
    // without a track has no press to follow and stops here.
    auto it = tracks_.find(pointer.id);
    if (it == tracks_.end()) return;
    PointerTrack& track = it->second;
    data.pressPosition = track.pressPosition;
    data.dragging = track.dragging;

    if (pointer.delta != glm::vec2(0)) {
        UpdateHover(track, ObjectUnder(pointer.position), data);
        GameObject* drag = track.drag.Get();
        // From a press at (100, 100), moving to (106, 108) is exactly 10 pixels and starts the
        // drag; (107, 107) is about 9.9 and does not.
        if (drag && !track.dragging &&
            (!track.useDragThreshold ||
             glm::distance(pointer.position, track.pressPosition) >= kDragThreshold)) {
            track.dragging = data.dragging = true;
            Send(drag, PointerEventType::BeginDrag, data);
            // When the drag belongs to another object, the pressed one gets its PointerUp now and
            // no click later. If both are the same object, the click stays possible.
            if (GameObject* press = track.press.Get(); press && press != drag) {
                Send(press, PointerEventType::PointerUp, data);
                track.eligibleForClick = false;
                track.press = nullptr;
            }
        }
        if (track.dragging) Send(track.drag.Get(), PointerEventType::Drag, data);
    }

    if (pointer.up) {
        Release(track, data, true);
        tracks_.erase(pointer.id);
    }
}

void UiSystem::DispatchScroll() {
    const glm::vec2 notches = Input::MouseScroll();
    const std::optional<glm::vec2> mouse = Input::MousePosition();
    if (notches == glm::vec2(0) || !mouse) return;
    PointerEventData data;  // pointer 0: the mouse, as the front end numbers it
    data.position = data.pressPosition = *mouse;
    data.scrollDelta = notches;
    Send(FindReceiver(ObjectUnder(*mouse), PointerEventType::Scroll), PointerEventType::Scroll, data);
}

void UiSystem::DispatchHover() {
    // A press owns enter and exit until it ends.
    if (!tracks_.empty()) return;
    const std::optional<glm::vec2> hover = Input::HoverPosition();
    // When the mouse position disappears, the update below still runs once with no hit, so the
    // objects it was over get their PointerExit.
    if (!hover && hover_.hovered.empty()) return;
    PointerEventData data;
    if (hover) data.position = data.pressPosition = *hover;
    UpdateHover(hover_, hover ? ObjectUnder(*hover) : nullptr, data);
}

void UiSystem::Release(PointerTrack& track, const PointerEventData& data, bool overCurrent) {
    // Found before PointerUp is sent, so a listener that moves elements does not change which
    // object the release was over. The click receiver is searched afterwards and must still be
    // active.
    GameObject* under = overCurrent ? ObjectUnder(data.position) : nullptr;
    if (GameObject* press = track.press.Get()) {
        Send(press, PointerEventType::PointerUp, data);
        // The release may be over a different child: pressing a button's label and letting go on
        // its background still resolves to the button.
        if (overCurrent && track.eligibleForClick &&
            FindReceiver(under, PointerEventType::PointerClick) == press)
            Send(press, PointerEventType::PointerClick, data);
    }
    // EndDrag comes after PointerUp and the click, and only if the drag had begun.
    if (track.dragging) Send(track.drag.Get(), PointerEventType::EndDrag, data);
    track.press = nullptr;
    track.dragging = false;
    // Everything still hovered gets PointerExit; a mouse that stays there is entered again by
    // DispatchHover once no press is left.
    UpdateHover(track, nullptr, data);
}

// Compares the chain from the hit up to the root with the previous one and tells only the objects
// that differ. Moving between two rows of one list sends the list neither event.
void UiSystem::UpdateHover(PointerTrack& track, GameObject* hit, const PointerEventData& data) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* go = hit; go;) {
        chain.emplace_back(go);
        const Transform* parent = go->GetTransform().Parent();
        go = parent ? &parent->GetGameObject() : nullptr;
    }
    const std::vector<Ref<GameObject>> old = std::move(track.hovered);
    // Stored before the events go out, so the track is already up to date while listeners run.
    track.hovered = chain;
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& ref) {
        return std::find(list.begin(), list.end(), ref) != list.end();
    };
    for (const Ref<GameObject>& left : old)
        if (!contains(chain, left)) Send(left.Get(), PointerEventType::PointerExit, data);
    // Enters run from the outermost object inwards, the reverse of the exits above.
    for (auto entered = chain.rbegin(); entered != chain.rend(); ++entered)
        if (!contains(old, *entered)) Send(entered->Get(), PointerEventType::PointerEnter, data);
}

bool UiSystem::IsPointerOverUi(int pointerId) {
    UiSystem& ui = Get();
    // A held pointer keeps the answer from its press, wherever it has moved since.
    if (auto it = ui.tracks_.find(pointerId); it != ui.tracks_.end()) return it->second.takenByUi;
    for (const PointerState& p : Input::Pointers())
        if (p.id == pointerId) return ObjectUnder(p.position) != nullptr;
    return false;
}

}  // namespace engine
