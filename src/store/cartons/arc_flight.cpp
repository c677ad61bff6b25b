// The store controller's arc flights: an object flies along a quadratic curve lifted by
// `height` at its middle, in about 1/speed seconds of game time, and ends exactly on the end
// point. Cartons fly to the hold point and the bin, products to shelves, the counter and the
// bag, notes and coins to the change tray. One flight per object: a new one replaces it.

#include "store/controller/gameplay.h"

#include "platform/core/engine.h"

#include <algorithm>

glm::vec3 QV_Gameplay::Evaluate(float t, float height, glm::vec3 startPos, glm::vec3 endPos) {
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 control = (startPos + endPos) * 0.5f + glm::vec3(0, 1, 0) * height;
    const glm::vec3 a = startPos + (control - startPos) * t;
    const glm::vec3 b = control + (endPos - control) * t;
    return a + (b - a) * t;
}

void QV_Gameplay::MoveToPoint(engine::Ref<engine::Transform> target, glm::vec3 startPos, glm::vec3 endPos,
                              float speed, float height, bool destroy, std::function<void()> endCall) {
    const engine::Transform* t = target.Get();
    if (!t) return;
    BeginFlight(*t, FlyToPoint(this, target, startPos, endPos, speed, height, destroy, std::move(endCall)));
}

void QV_Gameplay::MoveToPoint(engine::Ref<engine::Transform> target, float speed, float height,
                              glm::vec3 startPos, glm::vec3 yOffset, engine::Ref<engine::Transform> endPos) {
    const engine::Transform* t = target.Get();
    if (!t) return;
    BeginFlight(*t, FlyToObject(this, target, speed, height, startPos, yOffset, endPos));
}

void QV_Gameplay::MoveCustomerItemToPoint(engine::Ref<engine::Transform> target, float speed, float height,
                                          glm::vec3 startPos, glm::vec3 yOffset,
                                          engine::Ref<engine::Transform> endPos) {
    MoveToPoint(target, speed, height, startPos, yOffset, endPos);
}

void QV_Gameplay::BeginFlight(const engine::Transform& target, engine::Routine routine) {
    StopFlight(target);
    // A flight always waits at least one frame before it arrives, so its handle is still live.
    const engine::RoutineHandle handle = StartRoutine(std::move(routine));
    if (!handle.IsNull()) flights_[target.GetInstanceId()] = handle;
}

void QV_Gameplay::StopFlight(const engine::Transform& target) {
    const auto found = flights_.find(target.GetInstanceId());
    if (found == flights_.end()) return;
    StopRoutine(found->second);
    flights_.erase(found);
}

bool QV_Gameplay::IsFlying(const engine::Transform& target) const {
    return flights_.count(target.GetInstanceId()) > 0;
}

void QV_Gameplay::EndFlight(engine::ObjectId target) {
    flights_.erase(target);
}

engine::Routine QV_Gameplay::FlyToPoint(QV_Gameplay* self, engine::Ref<engine::Transform> target,
                                        glm::vec3 startPos, glm::vec3 endPos, float speed, float height,
                                        bool destroy, std::function<void()> endCall) {
    const engine::ObjectId id = target.Id();
    float t = 0;
    while (t < 1) {
        t += engine::Time::DeltaTime() * speed;
        if (engine::Transform* moving = target.Get())
            moving->SetPosition(Evaluate(t, height, startPos, endPos));
        co_await engine::NextFrame{};
    }
    self->EndFlight(id);
    if (endCall) endCall();
    if (destroy)
        if (engine::Transform* arrived = target.Get()) engine::Destroy(&arrived->GetGameObject());
}

engine::Routine QV_Gameplay::FlyToObject(QV_Gameplay* self, engine::Ref<engine::Transform> target,
                                         float speed, float height, glm::vec3 startPos, glm::vec3 yOffset,
                                         engine::Ref<engine::Transform> endPos) {
    const engine::ObjectId id = target.Id();
    float t = 0;
    while (t < 1) {
        t += engine::Time::DeltaTime() * speed;
        engine::Transform* moving = target.Get();
        const engine::Transform* end = endPos.Get();
        if (moving && end) {
            moving->SetPosition(Evaluate(t, height, startPos, end->Position()));
            moving->SetRotation(end->Rotation());
        }
        co_await engine::NextFrame{};
    }
    self->EndFlight(id);
    engine::Transform* arrived = target.Get();
    engine::Transform* end = endPos.Get();
    if (!arrived || !end) co_return;
    arrived->SetParent(end, false);
    arrived->SetLocalRotation(glm::quat(1, 0, 0, 0));
    arrived->SetLocalPosition(yOffset);
    arrived->SetLocalScale({1, 1, 1});
}
