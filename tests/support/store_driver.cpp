#include "support/store_driver.h"

#include "effects/ui_animations_manager.h"
#include "platform/tween/tween.h"

#include "content/scenes.h"
#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/renderer_bounds.h"
#include "platform/storage/json_records.h"
#include "platform/storage/stored_settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "shop/shop.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "state/save_load.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"
#include "store/player/third_person_camera.h"
#include "store/stocking/product_mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace testsupport {

QV_Gameplay* StoreTest::LoadStore() {
    if (!engine::SceneManager::LoadSceneNow(content::kGameplayScene)) return nullptr;
    // Unless a test plays the first run, the computer is left without its first-run panels, so
    // they never cover the store (the store then starts as for a returning player who has not
    // opened it yet).
    if (QV_Shop* shop = QV_Shop::Instance(); shop && !playFirstRun) {
        ShopUI& ui = shop->uiElements;
        ui.languagePanel = ui.namePanel = ui.nameIntroPanel = ui.whatsNewPanel = nullptr;
    }
    return QV_Gameplay::Instance();
}

QV_Gameplay* StoreTest::StartStore() {
    QV_Gameplay* gameplay = LoadStore();
    StepFrames(2);
    return gameplay;
}

QV_DeliveryBox* StoreTest::DropCarton(int itemID, glm::vec3 position, bool open) {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    const QV_ItemData* item = Catalogue::Instance().GetItem(itemID);
    if (!gameplay || !item) {
        ADD_FAILURE() << "no store or no item " << itemID;
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(item->boxPrefab, position);
    QV_DeliveryBox* box = copy ? copy->GetComponent<QV_DeliveryBox>() : nullptr;
    if (!box) {
        ADD_FAILURE() << "no carton for item " << itemID;
        return nullptr;
    }
    box->shelfType = item->shelfType;
    box->itemID = itemID;
    if (Catalogue::IsFurnitureID(itemID)) {
        box->SetItemCount(1);
    } else {
        box->SetPoints(TemplateMeshBounds(item->itemPrefab), item->packCount);
        box->AddItems(item->itemPrefab);
    }
    box->BoxSpawned(true);
    if (open) box->BoxAnim(true);
    gameplay->AddDeliveyBoxes(*box);
    return box;
}

bool StoreTest::PickUpCarton(QV_DeliveryBox& box) {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (!gameplay) {
        ADD_FAILURE() << "no store";
        return false;
    }
    AimAtObject(box.GetGameObject(), 1.6f);
    TapAim();
    const engine::Ref<QV_DeliveryBox> carton(&box);
    return StepUntil([&] { return carton && carton->GetTransform().Parent() == gameplay->itemPoint.Get(); },
                     2);
}

void StoreTest::PickUpPiece(const QV_ItemsContainer& piece) {
    AimAtObject(piece.GetGameObject());
    Press();
    Hold(2.1);
    Release();
}

QV_ItemsContainer* StoreTest::Piece(int shelfType) {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (!gameplay) return nullptr;
    for (const engine::Ref<QV_ItemsContainer>& piece : gameplay->itemsContainers)
        if (piece && static_cast<int>(piece->shelfType) == shelfType) return piece.Get();
    return nullptr;
}

engine::GameObject* StoreTest::Object(std::string_view name) {
    return engine::GameObject::Find(name);
}

void StoreTest::AimAt(std::string_view objectName, float distance) {
    engine::GameObject* target = Object(objectName);
    if (!target) {
        ADD_FAILURE() << "no object named " << objectName;
        return;
    }
    AimAtObject(*target, distance);
}

void StoreTest::AimAtObject(const engine::GameObject& target, float distance, std::optional<glm::vec3> from) {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (!gameplay) {
        ADD_FAILURE() << "no store";
        return;
    }
    const std::optional<engine::Bounds> bounds = engine::RendererBounds::OfObject(target);
    const engine::BoxCollider* box = target.GetComponent<engine::BoxCollider>();
    // A collider's box is what the aim meets; renderers are the fallback.
    const glm::vec3 centre = box      ? target.GetTransform().TransformPoint(box->center)
                             : bounds ? bounds->center
                                      : target.GetTransform().Position();
    engine::Transform* player = gameplay->myPlayer.Get();
    engine::Transform* view = gameplay->cameraTransform.Get();
    ThirdPersonCamera* eye = gameplay->_ThirdPersonCamera.Get();
    // Stand on the side of the object that faces the store's centre, unless told.
    glm::vec3 away = from ? *from : glm::vec3(0, 0, 9) - centre;
    away.y = 0;
    away = glm::length(away) > 0.01f ? glm::normalize(away) : glm::vec3(0, 0, 1);
    const float eyeHeight = view->Position().y - player->Position().y;
    player->SetPosition({centre.x + away.x * distance, 0, centre.z + away.z * distance});
    eye->LookAlong(centre - (player->Position() + glm::vec3(0, eyeHeight, 0)));
    StepFrames(1);
}

void StoreTest::AimAtPoint(glm::vec3 point, glm::vec3 stand) {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (!gameplay) {
        ADD_FAILURE() << "no store";
        return;
    }
    engine::Transform* player = gameplay->myPlayer.Get();
    const float eyeHeight = gameplay->cameraTransform->Position().y - player->Position().y;
    player->SetPosition({stand.x, 0, stand.z});
    gameplay->_ThirdPersonCamera->LookAlong(point - (player->Position() + glm::vec3(0, eyeHeight, 0)));
    StepFrames(1);
}

void StoreTest::AimAtNothing() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    gameplay->myPlayer->SetPosition({0, 0, 9});
    gameplay->_ThirdPersonCamera->LookAlong({0, 1, 0.2f});
    StepFrames(1);
}

void StoreTest::TapPoint(glm::vec2 screenPoint) {
    engine::Input::QueuePointerDown(screenPoint);
    StepFrames(1);
    engine::Input::QueuePointerUp(screenPoint);
    StepFrames(1);
}

void StoreTest::TapAim() {
    TapPoint({engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f});
}

void StoreTest::TapButton(const engine::Button& button) {
    WaitForEntrances();
    TapPoint(engine::UiSystem::ScreenPositionOf(button));
}

void StoreTest::WaitForEntrances() {
    const auto popping = [](const engine::Ref<engine::GameObject>& ref) {
        const engine::GameObject* item = ref.Get();
        if (!item) return false;
        if (!item->ActiveSelf()) return true;
        for (const engine::Tween* tween : item->GetComponents<engine::Tween>())
            if (tween->Kind() == engine::TweenKind::scale) return true;
        return false;
    };
    const auto running = [&] {
        for (const UIAnimationsManager* entrance : engine::FindObjectsOfType<UIAnimationsManager>()) {
            if (!entrance->IsActiveAndEnabled()) continue;
            for (const auto& item : entrance->scaleAbleItems)
                if (popping(item)) return true;
            for (const auto& item : entrance->nonScaleAbleItems)
                if (popping(item)) return true;
        }
        return false;
    };
    for (int frame = 0; frame < 240 && running(); ++frame) StepFrames(1);
}

void StoreTest::TapButton(std::string_view name, std::string_view under) {
    WaitForEntrances();
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        if (button->GetGameObject().Name() != name) continue;
        if (!under.empty()) {
            const engine::Transform* t = button->GetTransform().Parent();
            while (t && t->GetGameObject().Name() != under) t = t->Parent();
            if (!t) continue;
        }
        TapButton(*button);
        return;
    }
    ADD_FAILURE() << "no shown button " << name;
}

long StoreTest::Cents(std::string text) {
    if (!text.empty() && text.front() == '$') text.erase(0, 1);
    return std::lround(std::stod(text) * 100);
}

long StoreTest::ButtonValue(std::string_view buttonName) {
    engine::GameObject* object = Object(buttonName);
    const auto* label = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!label) {
        ADD_FAILURE() << buttonName << " has no label";
        return 0;
    }
    const std::string text = label->text;
    const bool note = text.front() == '$';
    return std::stol(note ? text.substr(1) : text) * (note ? 100 : 1);
}

void StoreTest::CountChange(long cents) {
    std::vector<std::pair<std::string, long>> money;
    for (const char* kind : {"NoteBtn_", "CoinBtn_"})
        for (int i = 0; i < 5; ++i) {
            const std::string name = kind + std::to_string(i);
            money.emplace_back(name, ButtonValue(name));
        }
    std::sort(money.begin(), money.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [name, value] : money)
        while (value > 0 && cents >= value) {
            TapButton(name);
            cents -= value;
        }
    EXPECT_EQ(cents, 0);
}

void StoreTest::Press(std::optional<glm::vec2> screenPoint) {
    pressPoint_ =
        screenPoint.value_or(glm::vec2(engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f));
    engine::Input::QueuePointerDown(pressPoint_);
    StepFrames(1);
}

void StoreTest::Hold(double seconds) {
    StepSeconds(seconds);
}

void StoreTest::Release() {
    engine::Input::QueuePointerUp(pressPoint_);
    StepFrames(1);
}

SaveData StoreTest::StoredSave() {
    SaveData stored;
    engine::StoredSettings& settings = engine::StoredSettings::Shared();
    if (!settings.HasKey(SaveLoad::saveDataKey) ||
        !engine::FromJsonOverwrite(settings.GetString(SaveLoad::saveDataKey), stored))
        ADD_FAILURE() << "no readable save is stored";
    return stored;
}

std::string StoreTest::TextOf(std::string_view name) {
    engine::GameObject* object = Object(name);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? std::string(text->text) : std::string();
}

ItemContainerData StoreTest::FurnitureRecord(int id, ShelfType type, glm::vec3 position, float yaw,
                                             std::vector<ContainerSlot> slots) {
    ItemContainerData record;
    record.containerID = id;
    record.containerType = static_cast<int>(type);
    record._Position = position;
    record._Rotation = {0, yaw, 0};
    record.slotsList = std::move(slots);
    return record;
}

}  // namespace testsupport
