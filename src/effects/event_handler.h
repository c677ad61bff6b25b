#pragma once
// Raises editor-wired events when its object starts, is enabled and is disabled; copies a text
// or a sprite on request and hides its own object after a real-time delay.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene_event.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class EventHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Image> myImg;
    engine::Ref<engine::Text> myTxt;
    engine::SceneEvent onEnableEvent;
    engine::SceneEvent onDisableEvent;
    engine::SceneEvent onStartEvent;

    /// Copies the text of `refTxt` into `myTxt` when both are set.
    void ChangeText(const engine::Text* refTxt);
    /// Gives `myImg` the sprite of `refImg` when both are set.
    void ChangeImage(const engine::Image* refImg);
    /// Deactivates the own object after `delay` seconds of real time.
    void HideItem(float delay);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    static engine::Routine DisableObject(EventHandler* self, float delay);
};
