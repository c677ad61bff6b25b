#include "store/deliveries/delivery_spot.h"

#include "platform/core/context.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "store/cartons/delivery_box.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

/// The square around the delivery point that cartons may take, and the step of its places.
constexpr float kReach = 1.0f;
constexpr float kGridStep = 0.1f;
/// How high a stack may reach above the spot, and the gap a stacked carton is dropped from.
constexpr float kMaxStackHeight = 1.2f;
constexpr float kStackGap = 0.02f;
/// Cartons may touch: the test box is this much smaller on every side.
constexpr float kTouchTolerance = 0.01f;
/// A place that meets cartons is tried again on top of them, this many times at most.
constexpr int kMaxStackTries = 4;

glm::quat Turn(float yaw) {
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
}

/// What a carton at that place would overlap (triggers aside).
std::vector<engine::Collider*> Blockers(const CartonFootprint& footprint, const CartonPlace& place) {
    const glm::quat turn = Turn(place.yaw);
    const glm::vec3 half = glm::max(footprint.half - glm::vec3(kTouchTolerance), glm::vec3(1e-3f));
    return engine::Physics::OverlapBox(place.position + turn * footprint.center, half, turn,
                                       engine::Physics::kAllLayers, engine::QueryTriggerInteraction::Ignore);
}

bool IsCarton(const engine::Collider& collider) {
    return collider.GetGameObject().GetComponentInParent<QV_DeliveryBox>() != nullptr;
}

/// A free place at (x, z): on the floor, else on top of the cartons there; none when something
/// else is in the way or the stack would be too high.
std::optional<CartonPlace> FreeAt(const CartonFootprint& footprint, float spotHeight, CartonPlace place) {
    place.position.y = spotHeight;
    const float bottom = footprint.center.y - footprint.half.y;
    for (int i = 0; i <= kMaxStackTries; ++i) {
        const std::vector<engine::Collider*> blockers = Blockers(footprint, place);
        if (blockers.empty()) return place;
        float top = -std::numeric_limits<float>::infinity();
        for (const engine::Collider* blocker : blockers) {
            if (!IsCarton(*blocker)) return std::nullopt;
            top = std::max(top, blocker->GetBounds().Max().y);
        }
        place.position.y = top + kStackGap - bottom;
        if (place.position.y + footprint.center.y + footprint.half.y > spotHeight + kMaxStackHeight)
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<CartonFootprint> CartonFootprintOf(std::string_view boxTemplate) {
    // Templates don't change during a run: each is built once and measured.
    struct Cache {
        std::map<std::string, std::optional<CartonFootprint>, std::less<>> footprints;
    };
    auto& cache = engine::Ctx().Module<Cache>().footprints;
    if (auto found = cache.find(boxTemplate); found != cache.end()) return found->second;
    std::optional<CartonFootprint> result;
    const bool built = engine::InspectTemplate(boxTemplate, [&result](engine::GameObject& root) {
        if (const auto* box = root.GetComponent<engine::BoxCollider>())
            result = CartonFootprint{box->center, box->size * 0.5f * root.GetTransform().LocalScale()};
    });
    if (!built) return std::nullopt;
    cache.emplace(std::string(boxTemplate), result);
    return result;
}

std::optional<CartonPlace> FindCartonPlace(const CartonFootprint& footprint, glm::vec3 spot,
                                           CartonPlace drawn, bool exact) {
    if (std::optional<CartonPlace> place = FreeAt(footprint, spot.y, drawn)) return place;
    if (exact) return std::nullopt;
    std::vector<glm::vec2> places;
    const int steps = static_cast<int>(std::lround(kReach / kGridStep));
    for (int i = -steps; i <= steps; ++i)
        for (int j = -steps; j <= steps; ++j)
            places.emplace_back(spot.x + static_cast<float>(i) * kGridStep,
                                spot.z + static_cast<float>(j) * kGridStep);
    const glm::vec2 from(drawn.position.x, drawn.position.z);
    std::stable_sort(places.begin(), places.end(), [from](glm::vec2 a, glm::vec2 b) {
        return glm::distance(a, from) < glm::distance(b, from);
    });
    for (const glm::vec2 xz : places) {
        CartonPlace candidate{{xz.x, spot.y, xz.y}, drawn.yaw};
        if (std::optional<CartonPlace> place = FreeAt(footprint, spot.y, candidate)) return place;
    }
    return std::nullopt;
}
