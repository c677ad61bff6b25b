/*
 * Samples one track at one moment by finding, for position, scale and Euler angles in turn, the
 * neighbouring keys that hold that value, and blending them. The channels are searched separately,
 * so a key with only a scale does not interrupt a position blend. A channel held by no key stays
 * unset in the pose.
 */
#include "platform/animation/animation_pose.h"

#include "platform/math/euler.h"

#include <glm/common.hpp>

namespace engine::detail {
namespace {

using Channel = std::optional<glm::vec3> AnimationKey::*;

// The keys holding a value around `time`: `to` is null when the value is held.
struct Span {
    const glm::vec3* from = nullptr;
    const glm::vec3* to = nullptr;
    float fraction = 0;
};

Span FindSpan(const std::vector<AnimationKey>& keys, float time, Channel channel) {
    const AnimationKey* before = nullptr;
    const AnimationKey* after = nullptr;
    for (const AnimationKey& key : keys) {
        if (!(key.*channel)) continue;
        // Equal times count as before, so `after` is strictly later and the division below can't
        // be by zero.
        if (key.time <= time) {
            before = &key;
        } else {
            after = &key;
            break;
        }
    }
    if (!before && !after) return {};
    if (!before) return {&*(after->*channel)};
    if (!after) return {&*(before->*channel)};
    // Keys at 1 s and 3 s sampled at 1.5 s give 0.5 / 2 = 0.25.
    return {&*(before->*channel), &*(after->*channel), (time - before->time) / (after->time - before->time)};
}

}  // namespace

TrackPose SampleTrack(const AnimationTrack& track, float time) {
    TrackPose pose;
    if (Span s = FindSpan(track.keys, time, &AnimationKey::localPosition); s.from)
        pose.localPosition = s.to ? glm::mix(*s.from, *s.to, s.fraction) : *s.from;
    if (Span s = FindSpan(track.keys, time, &AnimationKey::localScale); s.from)
        pose.localScale = s.to ? glm::mix(*s.from, *s.to, s.fraction) : *s.from;
    if (Span s = FindSpan(track.keys, time, &AnimationKey::localEulerAngles); s.from) {
        const glm::quat from = QuatFromEuler(*s.from);
        // glm's slerp mixes components linearly for nearly equal rotations, so the result is
        // brought back to unit length.
        pose.localRotation = s.to ? glm::normalize(glm::slerp(from, QuatFromEuler(*s.to), s.fraction)) : from;
    }
    return pose;
}

}  // namespace engine::detail
