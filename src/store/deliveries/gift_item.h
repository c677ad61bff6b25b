#pragma once
// The gift carton's countdown label: it stands where the gift carton is offered, counts the
// offer's 90 seconds down on its text and, when they run out, takes the untaken carton away.

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/text.h"

#include <functional>

class QV_GiftItem : public engine::Behaviour {
public:
    /// Seconds a gift carton is offered.
    static constexpr int kOfferSeconds = 90;

    /// The countdown text, "90s Left" down to "01s Left".
    engine::Ref<engine::Text> timerTxt;

    /// Counts the offer of that carton down; when it runs out the carton goes and `onTimeUp`
    /// runs. The label must be shown first.
    void StartTimer(engine::Ref<engine::GameObject> carton, std::function<void()> onTimeUp);
    /// The gift was taken: the countdown ends and the label hides, leaving the carton.
    void EndTimer();
    int TimeLeft() const { return timeLeft; }

private:
    static engine::Routine Timer(QV_GiftItem* self);

    engine::Ref<engine::GameObject> giftBox;
    int timeLeft = 0;
    std::function<void()> onTimeUp;
    engine::RoutineHandle timer_;
};
