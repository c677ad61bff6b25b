#pragma once
// Internal: the live animation players of one engine context (Ctx().Module<AnimatorSystem>()).
// Made on the first player's Awake, it installs the context's frame step 6 hook once and
// advances every enabled player on an active object by the game time step.

#include "platform/core/ref.h"

#include <vector>

namespace engine {

class Animator;

class AnimatorSystem {
public:
    AnimatorSystem();
    /// The system of the current context (made on first use).
    static AnimatorSystem& Current();

    void Add(Animator& animator);
    void Remove(const Animator& animator);
    /// Frame step 6: advances the players live at its start, in the order they woke.
    void Advance(float deltaTime);

    std::size_t Count() const { return animators_.size(); }

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
