#pragma once
// The editor's settings of a tween driver's move channel: when it starts, where from and to,
// how long, and the start delay and the fixed or random pause between looping cycles.

#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/ease.h"
#include "platform/tween/tween_options.h"

#include <glm/vec3.hpp>

enum class MoveNow { no = 0, yes = 1 };

struct MovementProperties {
    bool isOnEnable = false;
    MoveNow moveNow = MoveNow::no;
    engine::EaseType easeType = engine::EaseType::linear;
    engine::LoopType loopType = engine::LoopType::none;
    bool moveFrom = false;
    glm::vec3 moveFromPosition{0};
    glm::vec3 moveToPosition{0};
    bool fromCurrentPosition = false;
    bool relativeToParent = false;
    engine::Ref<engine::Transform> targetPoint;
    float moveTime = 0;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    bool startDelay = false;
    float startMoveDelay = 0;
    bool fixMoveDelay = false;
    float fixMoveDelayValue = 0;
    bool randomMoveDelay = false;
    float minMoveDelayValue = 0;
    float maxMoveDelayValue = 0;

    // Editor hooks run when a switch is toggled: the two pause kinds and the two start-position
    // kinds exclude each other.
    void OnFixChange() { randomMoveDelay = false; }
    void OnRandomChange() { fixMoveDelay = false; }
    void OnMoveFromChanged() {
        if (moveFrom) fromCurrentPosition = false;
    }
    void OnFromCurrentPositionChanged() {
        if (fromCurrentPosition) moveFrom = false;
    }
};
