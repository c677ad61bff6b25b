#pragma once
// The editor's settings of a tween driver's rotate channel: the target angles (or whole spins),
// the time, and the start delay and the fixed or random pause between looping cycles.

#include "platform/math/ease.h"
#include "platform/tween/tween_options.h"

#include <glm/vec3.hpp>

enum class RotateNow { no = 0, yes = 1 };

/// `angle`: rotationAngle is the target in degrees; `rotations`: each unit is 720 degrees.
enum class RotationType { angle = 0, rotations = 1 };

struct RotationProperties {
    bool isOnEnable = false;
    RotateNow rotateNow = RotateNow::no;
    engine::EaseType easeType = engine::EaseType::linear;
    engine::LoopType loopType = engine::LoopType::none;
    RotationType rotationType = RotationType::angle;
    glm::vec3 rotationAngle{0};
    float rotationTime = 0;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    bool startDelay = false;
    float startRotationDelay = 0;
    bool fixRotationDelay = false;
    float fixRotationDelayValue = 0;
    bool randomRotationDelay = false;
    float minRotationDelayValue = 0;
    float maxRotationDelayValue = 0;

    // Editor hooks run when a pause switch is toggled: the two pause kinds exclude each other.
    void OnFixChange() { randomRotationDelay = false; }
    void OnRandomChange() { fixRotationDelay = false; }
};
