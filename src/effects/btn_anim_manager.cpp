/*
 * Turns pointer events on a group of buttons into scale and move animations. Start wires
 * pointer-down to OnSelect, while the code that builds the group connects OnHover and OnExit. All
 * three go through StartAnim, which runs ManageAnim as a routine on the manager. A button's
 * isPressed flag shields it from hover and exit, so it keeps its selected look until another
 * button is chosen.
 */
#include "effects/btn_anim_manager.h"

#include "effects/btn_anim.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/math/interpolation.h"
#include "platform/ui/event_trigger.h"

using engine::Ref;

void BtnAnimManager::Start() {
    const Ref<BtnAnimManager> self(this);
    // Buttons added to animList after this loop get no pointer-down handler.
    for (const Ref<BtnAnim>& ref : animList) {
        BtnAnim* button = ref.Get();
        if (!button) continue;
        engine::GameObject& object = button->GetGameObject();
        auto* trigger = object.GetComponent<engine::EventTrigger>();
        if (!trigger) trigger = object.AddComponent<engine::EventTrigger>();
        trigger->GetEntry(engine::EventTriggerType::PointerDown)
            .AddCall(Ref<engine::Object>(this), [self, ref](const engine::PointerEventData&) {
                if (BtnAnimManager* manager = self.Get()) manager->OnSelect(ref.Get());
            });
    }
}

void BtnAnimManager::OnSelect(BtnAnim* btnAnim) {
    // Without this return, a second press on the selected button would find isPressed already
    // true, take the else branch below and release it.
    if (!btnAnim || (preBtn && preBtn.Get() == btnAnim)) return;
    preBtn = btnAnim;
    // The group's only routines are its button animations.
    StopAllRoutines();
    // The stop above may have left buttons halfway through a motion, so each one still present
    // gets a new animation, even if its state is unchanged.
    for (const Ref<BtnAnim>& ref : animList) {
        BtnAnim* button = ref.Get();
        if (!button) continue;
        if (button == btnAnim && !button->isPressed) {
            button->isPressed = true;
            StartAnim(*button, 2);
        } else {
            button->isPressed = false;
            StartAnim(*button, 0);
        }
        button->SetState();
    }
}

void BtnAnimManager::OnHover(BtnAnim* btnAnim) {
    if (btnAnim && !btnAnim->isPressed) StartAnim(*btnAnim, 1);
}

void BtnAnimManager::OnExit(BtnAnim* btnAnim) {
    if (btnAnim && !btnAnim->isPressed) StartAnim(*btnAnim, 0);
}

// The shift is along the world axes and in world units, whatever the parent's rotation or scale.
glm::vec3 BtnAnimManager::GetPosition(const BtnAnim& btnAnim) const {
    const glm::vec3 position = btnAnim.GetGameObject().GetTransform().Position();
    switch (animType) {
        case AnimType::ScaleMoveLeft:
            return position + glm::vec3(-moveDis, 0, 0);
        case AnimType::ScaleMoveRight:
            return position + glm::vec3(moveDis, 0, 0);
        case AnimType::ScaleMoveUp:
            return position + glm::vec3(0, moveDis, 0);
        case AnimType::ScaleMoveDown:
            return position + glm::vec3(0, -moveDis, 0);
        case AnimType::ScaleOnly:
            break;
    }
    return position;
}

void BtnAnimManager::StartAnim(BtnAnim& btnAnim, int animIndex) {
    // With the group inactive no motion starts, but OnSelect still updates the pressed flags and
    // sprites.
    if (!GetGameObject().ActiveInHierarchy()) return;
    StartRoutine(ManageAnim(this, &btnAnim, animTime, animIndex));
}

engine::Routine BtnAnimManager::ManageAnim(BtnAnimManager* self, Ref<BtnAnim> btnAnim, float time,
                                           int animIndex) {
    BtnAnim* button = btnAnim.Get();
    if (!button) co_return;
    glm::vec3 scale(1);
    glm::vec3 position = button->GetGameObject().GetTransform().Position();
    if (animIndex == 0) {
        position = button->InitialPos();
    } else if (animIndex == 1 || animIndex == 2) {
        scale = glm::vec3(animIndex == 1 ? 1.1f : 0.9f);
        position = self->GetPosition(*button);
    }
    // A time of zero or less snaps at once (no division by it).
    float t = time > 0 ? 0 : 1;
    // Lerp clamps t to 0..1.
    while (t < 0.9f) {
        t += engine::Time::DeltaTime() / time;
        engine::Transform& transform = button->GetGameObject().GetTransform();
        // Each step starts from the current value with a growing t. With a time of 1 and frames of
        // 0.1 s, growing from 1 to 1.1 gives 1.01, then 1.028.
        transform.SetLocalScale(engine::Lerp(transform.LocalScale(), scale, t));
        if (self->animType != AnimType::ScaleOnly)
            transform.SetPosition(engine::Lerp(transform.Position(), position, t));
        co_await engine::NextFrame{};
        // The button may be destroyed between frames, so the pointer is fetched again after each
        // wait.
        button = btnAnim.Get();
        if (!button) co_return;
    }
    engine::Transform& transform = button->GetGameObject().GetTransform();
    // Runs for ScaleOnly too: a normal button goes to its rest place, a hovered or pressed one to
    // where it stood when the routine began.
    transform.SetPosition(position);
    transform.SetLocalScale(scale);
}
