/*
 * Runs the input step of a frame and passes primary pointer-downs on in a fixed order. InputStep
 * refreshes Input, offers the downs to the claimers, lets the interface process the pointers, and
 * sends what it left over to the collider under the pointer. The claims and the installed flag
 * live in a module of the current context, so each context has its own.
 */
#include "platform/input/pointer_dispatch.h"

#include "platform/core/behaviour.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

#include <limits>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Pointer-downs reach colliders this far away at most (the whole store and more).
constexpr float kPointerRayLength = 1000.0f;

struct PointerDispatchState {
    bool installed = false;
    std::vector<PointerClaim> claims;
};

// Lets the claimers take this frame's pointer-downs before the interface and the world see them.
void OfferToClaims() {
    // A copy: a claimer may add another.
    const std::vector<PointerClaim> claims = Ctx().Module<PointerDispatchState>().claims;
    if (claims.empty()) return;
    const std::vector<PointerState> pointers = Input::Pointers();
    // The loop runs over a copy, so it doesn't depend on what Capture does to the live pointers.
    // The first claimer to accept ends the search for that pointer.
    for (const PointerState& pointer : pointers) {
        if (!pointer.down || pointer.secondary) continue;
        for (const PointerClaim& claim : claims)
            if (claim(pointer.position)) {
                Input::Capture(pointer.id);
                break;
            }
    }
}

void SendToCollider(glm::vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, kPointerRayLength, Physics::kDefaultRaycastLayers))
        return;
    GameObject* target = hit.GetGameObject();
    if (!target) return;
    // Receivers are gathered before any is called, because a handler may change the object's
    // components. Each Ref is read again just before its call, in case an earlier handler
    // destroyed that behaviour.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& component : target->Components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) receivers.emplace_back(behaviour);
    for (auto& receiver : receivers)
        if (Behaviour* behaviour = receiver.Get()) LifecycleAccess::SendPointerDown(*behaviour);
}

void InputStep() {
    Input::BeginFrame();
    OfferToClaims();
    for (const UiPointerDown& down : UiSystem::ProcessPointers())
        if (!down.takenByUi && !down.secondary) SendToCollider(down.position);
}

}  // namespace

void PointerDispatch::Install() {
    auto& state = Ctx().Module<PointerDispatchState>();
    if (state.installed) return;
    state.installed = true;
    Ctx().hooks.input.push_back(InputStep);
}

// Works before or after Install. A claim added while claims are being offered is first asked in
// the next input step, since the current one works on its copy.
void PointerDispatch::AddClaim(PointerClaim claim) {
    Ctx().Module<PointerDispatchState>().claims.push_back(std::move(claim));
}

}  // namespace engine
