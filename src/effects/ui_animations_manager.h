#pragma once
// A panel's staggered entrance, run each time the panel is enabled: the listed items are
// hidden, then pop in one after another with a scale tween, optionally spinning about one axis
// and fading their image in; the items that must not scale appear together at the end. The
// entrance can be re-run on request (`reFresh`) or periodically (`inLoop`).

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/ease.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

class UIAnimationsManager : public engine::Behaviour {
public:
    /// The spin axis of an entrance: none, x, y or z (nested: the store's characters have an
    /// AnimationType of their own).
    enum class AnimationType { firstAnimType = 0, secondAnimType = 1, thirdAnimType = 2, forthAnimType = 3 };

    std::vector<engine::Ref<engine::GameObject>> scaleAbleItems;
    std::vector<engine::Ref<engine::GameObject>> nonScaleAbleItems;
    bool isInitialDelay = false;
    float initialDelay = 0;
    float scaleTime = 1;
    float nextScaleDelay = 0.3f;
    /// The fade takes about appearTime² seconds (appearTime × 60 steps of appearTime / 60 s).
    float appearTime = 1;
    int noOfRotations = 2;
    bool alphaChange = false;
    bool fromTo = false;
    glm::vec3 scaleFrom{0};
    glm::vec3 scaleTo{1};
    /// Pops and waits run on the real clock; a spin stays on game time.
    bool ignoreTime = false;
    bool inLoop = false;
    float loopDelay = 0;
    engine::EaseType _easeType = engine::EaseType::easeInQuad;
    AnimationType animationType = AnimationType::firstAnimType;
    /// Set to re-run the entrance on the next frame.
    bool reFresh = false;

    /// Hides the items and starts the entrance (the first item shows inside this call unless
    /// an initial delay is set).
    void AnimEffect();

protected:
    void OnEnable() override;
    void Update() override;

private:
    static engine::Routine AnimEffectAction(UIAnimationsManager* self);
    static engine::Routine TransparencyManager(UIAnimationsManager* self,
                                               engine::Ref<engine::GameObject> refItem);
    static engine::Routine Wait(bool realTime, float seconds);
    /// The colour an item's image was authored with, taken the first time the item is hidden.
    glm::vec4 AuthoredColour(engine::GameObject& item);

    const std::string xAxis = "x";
    const std::string yAxis = "y";
    const std::string zAxis = "z";
    const std::string timeHash = "time";
    const std::string easeType = "easeType";
    const std::string ignoreTimeScale = "ignoretimescale";
    float timeCount = 0;
    std::vector<std::pair<engine::Ref<engine::GameObject>, glm::vec4>> authoredColours_;
};
