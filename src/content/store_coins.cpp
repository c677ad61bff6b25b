// The coins display of the store: ten coin icons in the middle of the HUD that fly to the top
// bar's money text when shown, and the computer screen as the display's store panel.

#include "content/hud_widgets.h"
#include "content/store_scene_parts.h"
#include "effects/mrs_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "shop/currency_manager.h"
#include "shop/shop.h"
#include "store/controller/gameplay.h"

#include <string>

namespace content {
namespace {

using namespace engine;

constexpr int kCoinIcons = 10;
constexpr glm::vec4 kCoinColour{1, 0.8f, 0.15f, 1};
constexpr glm::vec2 kCoinSize{64, 64};

}  // namespace

GameObject* MakeCoinIcon(const std::string& name, RectTransform& holder, Transform& target) {
    BuildScope scope;
    RectTransform* rect = Rect(name, holder, {0.5f, 0.5f}, {0, 0}, kCoinSize);
    GameObject& icon = rect->GetGameObject();
    Panel(*rect, kCoinColour, false);
    icon.SetActive(false);
    // Each time it is shown the coin starts from the holder's middle and flies to where the
    // target is then, on the real clock.
    auto* flight = icon.AddComponent<MRS_Manager>();
    MovementProperties& move = flight->movementProps;
    move.isOnEnable = true;
    move.moveNow = MoveNow::yes;
    move.fromCurrentPosition = true;
    move.relativeToParent = true;
    move.isLocal = true;
    move.targetPoint = &target;
    move.moveTime = kCoinFlightTime;
    move.ignoreTimeScale = true;
    move.easeType = EaseType::easeInBack;
    return &icon;
}

void BuildCoinsDisplay(QV_Gameplay& gameplay) {
    auto* manager = GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
    if (GameObject* computer = GameObject::Find("ComputerCanvas"))
        if (const auto* shop = computer->GetComponent<QV_Shop>())
            manager->storePanel = shop->uiElements.mainPanel;
    GameObject* canvas = GameObject::Find("GameplayCanvas");
    Text* money = gameplay.uiElements.gameCurrency.Get();
    if (!canvas || !money) return;
    RectTransform* holder = Rect("CoinsAnim", RectTransform::Of(*canvas), {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int i = 0; i < kCoinIcons; ++i)
        manager->coinsAnim.emplace_back(
            MakeCoinIcon("Coin_" + std::to_string(i), *holder, money->GetTransform()));
}

}  // namespace content
