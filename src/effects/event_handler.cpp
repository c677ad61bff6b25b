/*
 * Passes the object's enable, start and disable callbacks on to scene events, and offers small
 * actions: copying a text or sprite, and hiding the object after a delay.
 */
#include "effects/event_handler.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void EventHandler::OnEnable() {
    onEnableEvent.Invoke();
}
void EventHandler::Start() {
    onStartEvent.Invoke();
}
void EventHandler::OnDisable() {
    onDisableEvent.Invoke();
}

void EventHandler::ChangeText(const engine::Text* refTxt) {
    if (engine::Text* text = myTxt.Get(); text && refTxt) text->text = std::string(refTxt->text);
}

void EventHandler::ChangeImage(const engine::Image* refImg) {
    if (engine::Image* image = myImg.Get(); image && refImg) image->sprite = refImg->sprite;
}

void EventHandler::HideItem(float delay) {
    // An inactive object is already hidden, so no routine is started for it.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(DisableObject(this, delay));
}

engine::Routine EventHandler::DisableObject(EventHandler* self, float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    self->GetGameObject().SetActive(false);
}
