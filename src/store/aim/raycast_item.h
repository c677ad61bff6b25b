#pragma once
// A thing the aim can select: its kind, whether it is armed, its outline and the events the
// scene wires to its tap, its arming and disarming.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/scene_event.h"
#include "platform/render/outline.h"
#include "store/controller/game_states.h"

class QV_RaycastItem : public engine::Behaviour {
public:
    DetectedItem itemType = DetectedItem::None;
    Clickable isClickable = Clickable::No;
    /// Drawn while armed; optional.
    engine::Ref<engine::Outline> itemOutline;
    /// A tap while armed.
    engine::SceneEvent onClick;
    engine::SceneEvent onClickable;
    engine::SceneEvent onNotClickable;
    engine::SceneEvent onCustomEvent;

    /// Stores the flag, shows the outline exactly when armed, then raises onClickable or
    /// onNotClickable.
    void ManageClickable(Clickable clickable);
    void ManageClickable(bool clickable) { ManageClickable(clickable ? Clickable::Yes : Clickable::No); }
    void ManageOuline(bool show);
    void CustomEvent() { onCustomEvent.Invoke(); }

protected:
    void OnPointerDown() override;
};
