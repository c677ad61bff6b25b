#pragma once
// A light of the scene. The store has one directional light, the sun: it shines along its
// object's forward axis with a colour and an intensity, and may cast shadows.

#include "platform/core/behaviour.h"
#include "platform/core/transform.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light final : public Behaviour {
public:
    /// Directional (the sun) unless set.
    LightType type = LightType::Directional;
    /// Red, green, blue, alpha; a warm daylight by default.
    glm::vec4 color{1.0f, 0.956f, 0.839f, 1.0f};
    /// Multiplies the colour; 0 is dark.
    float intensity = 1;
    /// Casts shadows (when the quality level allows them).
    bool shadows = true;
    float range = 10;  ///< point and spot lights only

    /// The way the light travels (its object's forward axis).
    glm::vec3 Direction() const { return GetTransform().Forward(); }
};

}  // namespace engine
