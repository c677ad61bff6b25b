#pragma once
// The hired cashier behind the counter: it shows how long it still works on its label, counts
// that down in real seconds and raises onServiceDone when the time is up, hiding itself. The
// serving itself is the controller's (store/cashier/gameplay_cashier.cpp).

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene_event.h"

#include <string>

namespace engine {
class Animator;
class Text;
}  // namespace engine

class QV_Cashier : public engine::Behaviour {
public:
    /// The label over the cashier: "Working (80s Left)".
    engine::Ref<engine::Text> timerTxt;
    engine::Ref<engine::Animator> myAnimator;
    /// Raised when the countdown reaches 0 (the scene wires it to EndCashierService).
    engine::SceneEvent onServiceDone;
    int secLeft = 90;

    /// Starts the countdown at `_Time` seconds (the object must be shown first).
    void SetTimer(int _Time);
    /// Plays that state ("Typing", "Idle") when there is an animation player.
    void PlayeAnimation(const std::string& playAnim);
    /// True while a countdown runs.
    bool IsCounting() const { return counting_; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void StartTimer();
    void ShowTimeLeft();
    static engine::Routine Timer(QV_Cashier* self);

    engine::RoutineHandle timer_;
    bool counting_ = false;
};
