#pragma once
// The editor's settings of a tween driver's scale channel: the start and target scale, the
// time, and the start delay and the fixed or random pause between looping cycles.

#include "platform/math/ease.h"
#include "platform/tween/tween_options.h"

#include <glm/vec3.hpp>

enum class ScaleNow { no = 0, yes = 1 };

struct ScaleProperties {
    bool isOnEnable = false;
    ScaleNow scaleNow = ScaleNow::no;
    engine::EaseType easeType = engine::EaseType::linear;
    engine::LoopType loopType = engine::LoopType::none;
    bool fromTo = false;
    glm::vec3 scaleFrom{0};
    glm::vec3 scaleTo{0};
    float scaleTime = 0;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    bool startDelay = false;
    float startScaleDelay = 0;
    bool fixScaleDelay = false;
    float fixScaleDelayValue = 0;
    bool randomScaleDelay = false;
    float minScaleDelayValue = 0;
    float maxScaleDelayValue = 0;

    // Editor hooks run when a pause switch is toggled: the two pause kinds exclude each other.
    void OnFixChange() { randomScaleDelay = false; }
    void OnRandomChange() { fixScaleDelay = false; }
};
