#pragma once
// The outside services' object of the start-up scene, kept for the whole run: the ad manager,
// analytics, the social and attribution services, remote configuration and push messages, and
// the canvas of the notice shown before an app-open ad.

namespace engine {
class GameObject;
}

namespace content {

/// The canvas order of the ad notice: over every screen of the game.
constexpr int kAdNoticeSortingOrder = 100;

engine::GameObject* BuildServicesObject();

}  // namespace content
