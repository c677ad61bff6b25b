#pragma once
// The tween driver of a scene object: it moves, rotates and scales its own object from the
// editor's three channel settings (with start delays and pauses between looping cycles), and
// serves other components as a tween service for its own object or any other one.

#include "effects/movement_properties.h"
#include "effects/rotation_properties.h"
#include "effects/scale_properties.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/ease.h"
#include "platform/tween/tween.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MRS_Manager : public engine::Behaviour {
public:
    MovementProperties movementProps;
    RotationProperties rotationProps;
    ScaleProperties scaleProps;

    // Tween service: each call starts one tween at once, with no start delay and no pauses.
    // `moveLocal`/`rotateLocal`/`scaleLocal` is the local flag, `unscaleTime` the real-time flag.

    /// Moves the own object to `targetPos`.
    void MoveTo(glm::vec3 targetPos, float moveTime, bool moveLocal, bool unscaleTime, engine::EaseType ease,
                engine::LoopType loop);
    /// Moves the own object to where `targetPoint` is at the time of the call.
    void MoveTo(engine::Transform* targetPoint, float moveTime, bool moveLocal, bool unscaleTime,
                engine::EaseType ease, engine::LoopType loop);
    /// Moves `targetObj` to `targetPos`.
    void MoveTo(engine::GameObject* targetObj, glm::vec3 targetPos, float moveTime, bool moveLocal,
                bool unscaleTime, engine::EaseType ease, engine::LoopType loop);
    /// Turns the own object to Euler angles in degrees.
    void RotateTo(glm::vec3 targetRotation, float rotationTime, bool rotateLocal, bool unscaleTime,
                  engine::EaseType ease, engine::LoopType loop);
    void RotateTo(engine::GameObject* targetObj, glm::vec3 targetRotation, float rotationTime,
                  bool rotateLocal, bool unscaleTime, engine::EaseType ease, engine::LoopType loop);
    /// Scales the own object to `targetScale`.
    void ScaleTo(glm::vec3 targetScale, float scaleTime, bool scaleLocal, bool unscaleTime,
                 engine::EaseType ease, engine::LoopType loop);
    void ScaleTo(engine::GameObject* refObj, glm::vec3 targetScale, float scaleTime, bool scaleLocal,
                 bool unscaleTime, engine::EaseType ease, engine::LoopType loop);
    /// Destroys the own object's tweens of kind `tweenType` ("move", "rotate" or "scale").
    void DestroyTweens(std::string_view tweenType);

protected:
    void OnEnable() override;
    void Start() override;

private:
    enum class Channel { move, rotate, scale };
    // A channel's delay settings, read afresh at each step of its sequence.
    struct Pauses {
        bool startDelay = false;
        float startDelayValue = 0;
        bool fix = false;
        float fixValue = 0;
        bool random = false;
        float minValue = 0;
        float maxValue = 0;
        float cycleTime = 0;
        bool ignoreTimeScale = false;
    };

    void InitializeMove();
    void InitializeRotate();
    void InitializeScale();
    void MovementHandler();
    void RotationHandler();
    void ScaleHandler();
    static engine::Routine MovementDelayManager(MRS_Manager* self);
    static engine::Routine RotationDelayManager(MRS_Manager* self);
    static engine::Routine ScaleDelayManager(MRS_Manager* self);
    static engine::Routine DelayManager(MRS_Manager* self, Channel channel);

    Pauses PausesOf(Channel channel) const;
    bool& CanPause(Channel channel);
    bool& MayDrawPause(Channel channel);
    engine::Ref<engine::Tween>& Record(Channel channel);
    void Launch(Channel channel);
    engine::Tween* Request(engine::GameObject* target, engine::TweenKind kind, glm::vec3 to, float time,
                           bool local, bool realTime, engine::EaseType ease, engine::LoopType loop) const;

    bool canMove = false;
    bool canRorate = false;
    bool canScale = false;
    bool setMoveDelay = false;
    bool setRotationDelay = false;
    bool setScaleDelay = false;
    bool isSet = false;
    // The names under which every tween request passes its values.
    const std::string xAxis = "x";
    const std::string yAxis = "y";
    const std::string zAxis = "z";
    const std::string easeType = "easetype";
    const std::string isLocal = "islocal";
    const std::string tweenTime = "time";
    const std::string loopType = "loopType";
    const std::string ignoreTimeScale = "ignoretimescale";
    engine::Ref<engine::Tween> moveTween;
    engine::Ref<engine::Tween> rotateTween;
    engine::Ref<engine::Tween> scaleTween;
    glm::vec3 tempPos{0};
};
