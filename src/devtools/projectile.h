#pragma once
// Developer tool: previews a ballistic path from a fire point through a target point with a
// line and, on the Space key, flies its own object along it. The path lies in the vertical
// plane of world x and y through the fire point; holding the primary mouse button moves the
// target under the pointer.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <glm/vec3.hpp>

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class Projectile : public engine::Behaviour {
public:
    /// Time step of the preview line in seconds (at least 0.01 is used).
    float _Steps = 0.05f;
    engine::Ref<engine::LineRenderer> _Line;
    engine::Ref<engine::Transform> firePoint;
    engine::Ref<engine::Transform> targetPoint;
    bool mouseTargetPoint = false;

    struct Path {
        float v0 = 0, angle = 0, time = 0;
    };
    /// The path through the offset `targetPos` whose apex lies `h` above the fire point.
    static Path CalculatePathWithHeight(glm::vec3 targetPos, float h, float g);
    /// Launch speed and flight time for a given angle (radians).
    static Path CalculatePath(glm::vec3 targetPos, float angle, float g);
    static float QaudraticEquation(float a, float b, float c, float sign);
    /// The preview points from `from`: one per step below `time`, then the point at `time`.
    static std::vector<glm::vec3> PathPoints(glm::vec3 from, const Path& path, float steps, float g);

protected:
    void Update() override;

private:
    void DrawPath(const Path& path, float steps);
    static engine::Routine Movement(Projectile* self, glm::vec3 from, Path path, float g);

    bool loggedDegenerate_ = false;
};
