#pragma once
// Two editor-wired events about the player's pick-ups; nothing raises them.

#include "platform/core/behaviour.h"
#include "platform/core/scene_event.h"

class PlayerManager : public engine::Behaviour {
public:
    engine::SceneEvent onPickupDetect;
    engine::SceneEvent onItemPicked;
};
