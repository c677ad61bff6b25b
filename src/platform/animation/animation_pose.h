#pragma once
// Internal: the local pose a track gives its child at a time of the clip.

#include "platform/animation/animator.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace engine::detail {

struct TrackPose {
    std::optional<glm::vec3> localPosition;
    std::optional<glm::quat> localRotation;
    std::optional<glm::vec3> localScale;
};

/// Each value the track's keys (sorted by time) animate, at `time`: held before the first key
/// that has it and after the last, linear in between (rotations slerped, the short way).
TrackPose SampleTrack(const AnimationTrack& track, float time);

}  // namespace engine::detail
