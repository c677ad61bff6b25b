#include "platform/animation/animator_system.h"

#include "platform/animation/animator.h"
#include "platform/core/context.h"

#include <algorithm>

namespace engine {

AnimatorSystem::AnimatorSystem() {
    // The module lives until every object of the context is gone, after the hooks.
    Ctx().hooks.animation.push_back([this](float deltaTime) { Advance(deltaTime); });
}

AnimatorSystem& AnimatorSystem::Current() {
    return Ctx().Module<AnimatorSystem>();
}

void AnimatorSystem::Add(Animator& animator) {
    const Ref<Animator> ref(&animator);
    if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) animators_.push_back(ref);
}

void AnimatorSystem::Remove(const Animator& animator) {
    const ObjectId id = animator.GetInstanceId();
    std::erase_if(animators_, [id](const Ref<Animator>& ref) { return ref.Id() == id; });
}

void AnimatorSystem::Advance(float deltaTime) {
    // A snapshot of handles: an event may destroy players, add them or remove them.
    const std::vector<Ref<Animator>> live = animators_;
    for (const Ref<Animator>& ref : live)
        if (Animator* animator = ref.Get(); animator && animator->IsActiveAndEnabled())
            animator->Advance(deltaTime);
    std::erase_if(animators_, [](const Ref<Animator>& ref) { return !ref.IsAlive(); });
}

}  // namespace engine
