#include "store/deliveries/gift_item.h"

#include "localization/text_format.h"
#include "platform/core/engine.h"

#include <utility>

void QV_GiftItem::StartTimer(engine::Ref<engine::GameObject> carton, std::function<void()> action) {
    // One offer at a time: a countdown still running belongs to an offer that is over.
    StopRoutine(timer_);
    giftBox = carton;
    timeLeft = kOfferSeconds;
    onTimeUp = std::move(action);
    timer_ = StartRoutine(Timer(this));
}

void QV_GiftItem::EndTimer() {
    giftBox = nullptr;
    onTimeUp = nullptr;
    // Hiding the label ends its countdown.
    GetGameObject().SetActive(false);
}

engine::Routine QV_GiftItem::Timer(QV_GiftItem* self) {
    while (self->timeLeft > 0) {
        if (engine::Text* text = self->timerTxt.Get())
            text->text = TextFormat::Of("{0:00}s Left", self->timeLeft);
        co_await engine::WaitForSeconds{1};
        --self->timeLeft;
    }
    if (engine::GameObject* carton = self->giftBox.Get()) engine::Destroy(carton);
    self->giftBox = nullptr;
    std::function<void()> action = std::move(self->onTimeUp);
    self->onTimeUp = nullptr;
    if (action) action();
    self->GetGameObject().SetActive(false);
}
