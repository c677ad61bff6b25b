/*
 * Plays a staggered entrance for a panel's items. OnEnable and Update both go through AnimEffect,
 * which puts the items into their hidden starting state and starts AnimEffectAction; that routine
 * shows them one at a time and, when fading is on, starts a separate TransparencyManager routine
 * for each. The routines share the authored colour cache, so a re-run begins from the true colours
 * even if an earlier fade was cut short. Items are held by handle and looked up again after waits,
 * because they may be destroyed meanwhile.
 */
#include "effects/ui_animations_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_args.h"
#include "platform/ui/image.h"

#include <algorithm>

using engine::GameObject;
using engine::Ref;

void UIAnimationsManager::OnEnable() {
    AnimEffect();
}

void UIAnimationsManager::Update() {
    if (reFresh) {
        reFresh = false;
        AnimEffect();
    }
    if (!inLoop) return;
    // The count restarts when it fires, not when the entrance ends, so loopDelay includes the time
    // the entrance itself takes. The flag set here is acted on by the next Update.
    timeCount += engine::Time::DeltaTime();
    if (timeCount >= loopDelay) {
        timeCount = 0;
        reFresh = true;
    }
}

void UIAnimationsManager::AnimEffect() {
    if (!scaleAbleItems.empty()) {
        for (const Ref<GameObject>& ref : scaleAbleItems) {
            GameObject* item = ref.Get();
            if (!item) continue;
            // A tween left from an earlier run would go on changing the scale that is reset on the
            // next line.
            if (auto* tween = item->GetComponent<engine::Tween>()) engine::Destroy(tween);
            item->GetTransform().SetLocalScale(fromTo ? scaleFrom : glm::vec3(0));
            if (alphaChange)
                if (auto* image = item->GetComponent<engine::Image>())
                    image->color = glm::vec4(glm::vec3(AuthoredColour(*item)), 0);
            item->SetActive(false);
        }
        // Started only after the loop has hidden the items, since the routine can show the first
        // one before StartRoutine returns.
        if (GetGameObject().ActiveInHierarchy()) StartRoutine(AnimEffectAction(this));
    }
    for (const Ref<GameObject>& ref : nonScaleAbleItems)
        if (GameObject* item = ref.Get()) item->SetActive(false);
}

glm::vec4 UIAnimationsManager::AuthoredColour(GameObject& item) {
    const Ref<GameObject> ref(&item);
    // The cached colour wins over the image's present one, which may already have been made
    // transparent by AnimEffect.
    auto known = std::find_if(authoredColours_.begin(), authoredColours_.end(),
                              [&](const auto& entry) { return entry.first == ref; });
    if (known != authoredColours_.end()) return known->second;
    // Entries of items that are gone make room for new ones.
    std::erase_if(authoredColours_, [](const auto& entry) { return !entry.first; });
    const auto* image = item.GetComponent<engine::Image>();
    const glm::vec4 colour = image ? image->color : glm::vec4(1);
    authoredColours_.emplace_back(ref, colour);
    return colour;
}

engine::Routine UIAnimationsManager::Wait(bool realTime, float seconds) {
    if (realTime)
        co_await engine::WaitForSecondsRealtime{seconds};
    else
        co_await engine::WaitForSeconds{seconds};
}

engine::Routine UIAnimationsManager::AnimEffectAction(UIAnimationsManager* self) {
    if (self->isInitialDelay) co_await Wait(self->ignoreTime, self->initialDelay);
    // The size and the handle are read afresh on each pass because the list can change during the
    // waits; a missing item is skipped without a delay.
    for (std::size_t i = 0; i < self->scaleAbleItems.size(); ++i) {
        GameObject* item = self->scaleAbleItems[i].Get();
        if (!item) continue;
        item->SetActive(true);
        const glm::vec3 target = self->fromTo ? self->scaleTo : glm::vec3(1);
        engine::TweenArgs scale;
        scale.Set(self->xAxis, target.x)
            .Set(self->yAxis, target.y)
            .Set(self->zAxis, target.z)
            .Set(self->timeHash, self->scaleTime)
            .Set(self->ignoreTimeScale, self->ignoreTime)
            .Set(self->easeType, self->_easeType);
        engine::Tween::ScaleTo(item, scale);
        if (self->animationType != AnimationType::firstAnimType) {
            const std::string& axis = self->animationType == AnimationType::secondAnimType  ? self->xAxis
                                      : self->animationType == AnimationType::thirdAnimType ? self->yAxis
                                                                                            : self->zAxis;
            engine::TweenArgs spin;
            spin.Set(axis, self->noOfRotations * 720)
                .Set(self->timeHash, self->scaleTime)
                .Set(self->easeType, engine::EaseType::linear);
            engine::Tween::RotateTo(item, spin);
        }
        if (self->alphaChange) self->StartRoutine(TransparencyManager(self, item));
        co_await Wait(self->ignoreTime, self->nextScaleDelay);
    }
    // Reached one nextScaleDelay after the last pop begins: three live items at 0.3 s put this at
    // about 0.9 s, plus any initial delay.
    for (const Ref<GameObject>& ref : self->nonScaleAbleItems)
        if (GameObject* item = ref.Get()) item->SetActive(true);
}

engine::Routine UIAnimationsManager::TransparencyManager(UIAnimationsManager* self, Ref<GameObject> refItem) {
    // A fractional count rounds up: 0.51 gives 30.6, so the loop runs 31 times and the min below
    // stops the last step from passing the authored alpha.
    const float steps = self->appearTime * 60;
    for (float i = 0; i < steps; ++i) {
        co_await Wait(self->ignoreTime, self->appearTime / 60);
        GameObject* item = refItem.Get();
        auto* image = item ? item->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        // Towards the authored colour (sprites are drawn from their colour, so white would
        // blank them), the alpha rising in equal steps to the authored alpha.
        const glm::vec4 authored = self->AuthoredColour(*item);
        const float alpha = std::min(authored.w, image->color.w + authored.w / steps);
        image->color = glm::vec4(glm::vec3(authored), alpha);
    }
}
