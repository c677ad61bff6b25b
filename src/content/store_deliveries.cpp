// The store's delivery pieces: the countdown panel of the HUD (the countdown with the energy
// speed-up showing its price, and the rewarded one), the gift carton's label beside the delivery area, and
// the point where the tutorial drops its first carton, wired to the chain's first wait for a delivery.

#include "content/hud_widgets.h"
#include "content/store_scene_parts.h"
#include "effects/look_at_cam.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "shop/shop.h"
#include "store/controller/gameplay.h"
#include "store/deliveries/gift_item.h"

#include <cmath>

namespace content {
namespace {

using namespace engine;

// Out of the customers' way, to the left of the delivery spot and behind it from the door.
constexpr glm::vec3 kGiftSpot{-3.2f, 0, 3.6f};
constexpr glm::vec3 kTutorialCartonSpot{-1.2f, 0.3f, 2.9f};
constexpr float kGiftLabelHeight = 1;
// World size of one interface unit on the label.
constexpr float kLabelScale = 0.005f;

// The computer's delivery speed-up from a button: for energy, or through a rewarded ad.
void WireSpeedup(Button& button, bool isVideo) {
    button.onClick.AddListener([isVideo] {
        if (QV_Shop* shop = QV_Shop::Instance()) shop->SpeedupDelivery(isVideo);
    });
}

// The panel sits two levels above the countdown: panel, its row, the text. Beside the
// countdown, the two speed-ups: the energy one showing its price, and the ad one.
void BuildTimerPanel(GameplayUI& ui, RectTransform& root) {
    // Under the level bar, clear of the objective bar and the carton panel on the left.
    GameObject* panel = HiddenPanel("DeliveryTimer", root, {0.5f, 1}, {0, -175}, {640, 90});
    RectTransform& rect = RectTransform::Of(*panel);
    RectTransform* row = Rect("CountdownRow", rect, {0, 0.5f}, {170, 0}, {320, 80});
    ui.deliveryTime = Label("DeliveryTime", *row, {0.5f, 0.5f}, {0, 0}, {320, 60}, 32);
    Button* energy = MakeButton("SpeedupEnergy", rect, {1, 0.5f}, {-215, 0}, {150, 70}, nullptr,
                                {0.95f, 0.75f, 0.2f, 0.95f});
    ui.speedEnergy = energy->GetComponentInChildren<Text>(true);
    ui.speedEnergy->text = "";
    ui.speedEnergy->GetGameObject().SetName("SpeedEnergy");
    WireSpeedup(*energy, false);
    Button* video = MakeButton("SpeedupVideo", rect, {1, 0.5f}, {-65, 0}, {120, 70}, nullptr,
                               {0.85f, 0.55f, 0.1f, 0.95f});
    video->GetComponentInChildren<Text>(true)->text = "";
    Panel(*Rect("VideoIcon", RectTransform::Of(video->GetGameObject()), {0.5f, 0.5f}, {0, 0}, {52, 52}),
          {1, 1, 1, 0.95f}, false)
        ->sprite = "icon_video";
    WireSpeedup(*video, true);
}

// The label stands where the gift carton is offered, turned so its countdown reads from the
// entrance (interface graphics read from their -Z side).
void BuildGiftLabel(QV_Gameplay& gameplay) {
    GameObject* label = GameObject::Create("GiftItem");
    label->GetTransform().SetPosition(kGiftSpot);
    // Its forward points away from the entrance (at the origin), its back towards it.
    const float yaw = glm::degrees(std::atan2(kGiftSpot.x, kGiftSpot.z));
    label->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    auto* gift = label->AddComponent<QV_GiftItem>();

    GameObject* board = GameObject::Create("GiftTimer", &label->GetTransform());
    Transform& t = board->GetTransform();
    t.SetLocalPosition({0, kGiftLabelHeight, 0});
    t.SetLocalScale(glm::vec3(kLabelScale));
    RectTransform& rect = RectTransform::Of(*board);
    rect.SetSizeDelta({200, 64});
    board->AddComponent<Image>()->color = {0.1f, 0.12f, 0.16f, 0.85f};
    RectTransform* textRect = RectTransform::Create("TimerTxt", rect);
    textRect->SetSizeDelta({200, 64});
    auto* text = textRect->GetGameObject().AddComponent<Text>();
    text->fontSize = 36;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = {1, 0.85f, 0.3f, 1};
    gift->timerTxt = text;
    // A floating icon over the carton turns to face the player.
    GameObject* icon = GameObject::Create("GiftIcon", &label->GetTransform());
    icon->GetTransform().SetLocalPosition({0, kGiftLabelHeight + 0.45f, 0});
    icon->GetTransform().SetLocalScale(glm::vec3(kLabelScale));
    RectTransform::Of(*icon).SetSizeDelta({90, 90});
    icon->AddComponent<Image>()->sprite = "icon_video";
    auto* look = icon->AddComponent<LookAtCam>();
    look->lookType = LookType::Camera;
    look->maxYawAngle = 30;
    look->rotationSpeed = 6;
    gameplay.giftItem = gift;
    label->SetActive(false);
}

void WireTutorialDelivery(QV_Gameplay& gameplay) {
    GameObject* point = GameObject::Create("TutorialDeliveryPoint");
    point->GetTransform().SetPosition(kTutorialCartonSpot);
    const Ref<Transform> spot(&point->GetTransform());
    const Ref<QV_Gameplay> controller(&gameplay);
    // The chain's first wait for a delivery is the tutorial's: its start drops the carton.
    for (GameObjectives& objective : gameplay.objectivesList)
        if (objective.objectiveType == ObjectiveType::WaitForDeliver) {
            objective.onStart.AddCall(Ref<Object>(&gameplay), [controller, spot] {
                if (QV_Gameplay* g = controller.Get()) g->TutorialDelivery(spot);
            });
            break;
        }
}

}  // namespace

void BuildStoreDeliveries(QV_Gameplay& gameplay) {
    if (GameObject* canvas = GameObject::Find("GameplayCanvas"))
        BuildTimerPanel(gameplay.uiElements, RectTransform::Of(*canvas));
    BuildGiftLabel(gameplay);
    WireTutorialDelivery(gameplay);
}

}  // namespace content
