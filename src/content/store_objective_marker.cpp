// The HUD's objective marker: a screen marker over the place of the current objective, with an
// edge arrow when that place is out of sight. Each objective's start points it at its place
// and shows it; its completion hides it.

#include "content/hud_widgets.h"
#include "content/store_scene_parts.h"
#include "effects/target_indicator.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"

#include <string_view>

namespace content {

using namespace engine;

namespace {

/// Where an objective is done: an object of the store, or the first shelf (empty: nowhere).
std::string_view PlaceOf(ObjectiveType type) {
    switch (type) {
        case ObjectiveType::PickBox:
        case ObjectiveType::WaitForDeliver:
        case ObjectiveType::PickItemBox:
            return "DeliveryPoint";
        case ObjectiveType::PlaceItems:
        case ObjectiveType::SetPrice:
        case ObjectiveType::UseSlider:
            return "FirstShelf";
        case ObjectiveType::TrashBox:
            return "Bin";
        case ObjectiveType::OpenStore:
            return "StoreSign";
        case ObjectiveType::PlaceOrder:
        case ObjectiveType::OrderFurniture:
        case ObjectiveType::AddToCart:
        case ObjectiveType::BuyProduct:
        case ObjectiveType::BuyLicense:
        case ObjectiveType::GarbageService:
        case ObjectiveType::BuySection:
            return "Computer";
        case ObjectiveType::Checkout:
        case ObjectiveType::ServeCustomers:
            return "CashCounter";
        case ObjectiveType::None:
            break;
    }
    return {};
}

// The place is looked up when the objective starts: the shelves are rebuilt from the save.
GameObject* FindPlace(std::string_view place) {
    if (place != "FirstShelf") return GameObject::Find(place);
    const auto shelves = FindObjectsOfType<QV_ItemsContainer>();
    return shelves.empty() ? nullptr : &shelves.front()->GetGameObject();
}

}  // namespace

void BuildObjectiveMarker(QV_Gameplay& gameplay, RectTransform& root) {
    RectTransform* rect = Rect("ObjectiveMarker", root, {0, 0}, {0, 0}, {64, 64});
    auto* marker = rect->GetGameObject().AddComponent<TargetIndicator>();
    Image* dot = Panel(*rect, {1, 0.85f, 0.2f, 0.95f}, false);
    dot->sprite = "circle";
    marker->TargetIndicatorImage = dot;
    RectTransform* arrow = Rect("EdgeArrow", *rect, {0.5f, 0.5f}, {0, 0}, {70, 70});
    Image* arrowImage = Panel(*arrow, {1, 0.85f, 0.2f, 0.95f}, false);
    arrowImage->sprite = "icon_next_up";
    arrow->GetGameObject().SetActive(false);
    marker->OffScreenTargetIndicator = arrowImage;
    marker->OutOfSightOffset = 60;
    marker->setRotation = true;
    marker->canvasRect = &root;
    rect->GetGameObject().SetActive(false);

    const Ref<TargetIndicator> target(marker);
    for (GameObjectives& objective : gameplay.objectivesList) {
        const std::string_view place = PlaceOf(objective.objectiveType);
        if (place.empty()) continue;
        objective.onStart.AddCall(Ref<Object>(marker), [target, place] {
            TargetIndicator* m = target.Get();
            GameObject* at = FindPlace(place);
            if (!m || !at) return;
            m->_Target = at;
            m->GetGameObject().SetActive(true);
        });
        objective.onComplete.AddCall(Ref<Object>(marker), [target] {
            if (TargetIndicator* m = target.Get()) m->GetGameObject().SetActive(false);
        });
    }
}

}  // namespace content
