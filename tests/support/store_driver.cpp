/*
 * Implements the fixture's gestures on a loaded store scene. Aiming moves the player, turns the
 * camera and runs one frame; taps and presses without a point then act at the screen's centre, so
 * an aim has to come before them. Taps, waits for entrances and counting change go through one bot
 * player whose frame step is the fixture's own, while Press, Hold and Release queue pointer events
 * directly and share the remembered press point. Most helpers that find something missing add a
 * non-fatal test failure and return null, false or nothing, so the test runs on and must check
 * what it got.
 */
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
        // Only the pointers are cleared, and before any frame has run; a test that sets
        // playFirstRun after this point is too late.
        ui.languagePanel = ui.namePanel = ui.nameIntroPanel = ui.whatsNewPanel = nullptr;
    }
    return QV_Gameplay::Instance();
}

// The two frames run even when the load failed, so callers still have to check the result for
// null.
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
    // The kind and the id are set before the carton is filled, shown and registered, so those
    // later steps work on a carton that already knows its product.
    box->shelfType = item->shelfType;
    box->itemID = itemID;
    if (Catalogue::IsFurnitureID(itemID)) {
        // A furniture carton holds one piece and gets no laid-out points; only product cartons are
        // filled with item meshes.
        box->SetItemCount(1);
    } else {
        // The points come from the bounds of the same template that AddItems is then given, and
        // there is room for packCount of them, so the layout has to come first.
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
    // Held means that the carton's parent transform is itemPoint. The handle is tested on each
    // pass before it is used, so an empty one just keeps the wait going until its limit and gives
    // false.
    const engine::Ref<QV_DeliveryBox> carton(&box);
    return StepUntil([&] { return carton && carton->GetTransform().Parent() == gameplay->itemPoint.Get(); },
                     2);
}

void StoreTest::PickUpPiece(const QV_ItemsContainer& piece) {
    AimAtObject(piece.GetGameObject());
    // No point is given, so the finger goes down at the screen's centre, where the aim has just
    // put the piece, and Release lifts it at that same point.
    Press();
    Hold(2.1);
    Release();
}

// Empty handles in the list are skipped. Null is returned without a test failure, both for no
// store and for no such piece, so the caller decides whether that is an error.
QV_ItemsContainer* StoreTest::Piece(int shelfType) {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (!gameplay) return nullptr;
    for (const engine::Ref<QV_ItemsContainer>& piece : gameplay->itemsContainers)
        if (piece && static_cast<int>(piece->shelfType) == shelfType) return piece.Get();
    return nullptr;
}

engine::GameObject* StoreTest::Object(std::string_view name) {
    return bot::Player::Object(name);
}

void StoreTest::AimAt(std::string_view objectName, float distance) {
    engine::GameObject* target = Object(objectName);
    if (!target) {
        ADD_FAILURE() << "no object named " << objectName;
        return;
    }
    AimAtObject(*target, distance);
}

// The player's height is always set to 0 and only the horizontal part of the direction counts.
// With a centre at (0, 1, 0) and the default distance, away is (0, -1, 9), flattened and
// normalised to (0, 0, 1), so the player stands at (0, 0, 2). With an eye 1.6 high the view then
// looks along (0, -0.6, -2).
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
    // An object right at (0, 0, 9), or a purely vertical `from`, leaves no horizontal direction;
    // normalising that would divide by zero, so +z is used instead. `from` may have any length.
    away = glm::length(away) > 0.01f ? glm::normalize(away) : glm::vec3(0, 0, 1);
    // The height is taken as a difference before the move and added to the new position, so the
    // view is aimed from where the eye will be, not from where it is now.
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
    // The height of `stand` is ignored: the player is put at 0 whatever it says.
    player->SetPosition({stand.x, 0, stand.z});
    gameplay->_ThirdPersonCamera->LookAlong(point - (player->Position() + glm::vec3(0, eyeHeight, 0)));
    StepFrames(1);
}

void StoreTest::AimAtNothing() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    gameplay->myPlayer->SetPosition({0, 0, 9});
    // The direction rises 1 for every 0.2 forward, about 79 degrees up, from the same floor point
    // that AimAtObject takes as the store's centre.
    gameplay->_ThirdPersonCamera->LookAlong({0, 1, 0.2f});
    StepFrames(1);
}

bot::Player& StoreTest::Driver() {
    // Built on first use and then kept for the whole test. The step callback holds `this`, so the
    // player must not outlive the fixture, which owning it as a member ensures.
    if (!driver_) driver_.emplace([this] { StepFrames(1); }, LogLines());
    return *driver_;
}

bool StoreTest::Checked(bool ok) {
    if (!ok) {
        ADD_FAILURE() << Driver().Failure();
        // Cleared once reported, so that the next gesture's check does not show this failure
        // again.
        Driver().ClearFailure();
    }
    return ok;
}

void StoreTest::TapPoint(glm::vec2 screenPoint) {
    Driver().TapPoint(screenPoint);
}

void StoreTest::TapAim() {
    Driver().TapAim();
}

void StoreTest::TapButton(const engine::Button& button) {
    Driver().TapButton(button);
}

void StoreTest::WaitForEntrances() {
    Driver().WaitForEntrances();
}

void StoreTest::TapButton(std::string_view name, std::string_view under) {
    // The wait comes before the search, so a button whose panel is still popping in can be found.
    WaitForEntrances();
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        if (button->GetGameObject().Name() != name) continue;
        if (!under.empty()) {
            // The climb starts at the parent, so a button that is itself named `under` does not
            // count as being under it. Reaching the root without a match moves on to the next
            // button; the first full match is tapped and the rest are ignored.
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
    return bot::Player::Cents(std::move(text));
}

long StoreTest::ButtonValue(std::string_view buttonName) {
    const long value = bot::Player::ButtonValue(buttonName);
    // Zero stands for a missing label here, so the failure is added but 0 is still returned.
    if (value == 0) ADD_FAILURE() << buttonName << " has no label";
    return value;
}

void StoreTest::CountChange(long cents) {
    Checked(Driver().CountChange(cents));
}

void StoreTest::Press(std::optional<glm::vec2> screenPoint) {
    // Remembered so that Release lifts the finger where it went down, even if the screen's size
    // has changed since.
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
    // The key is checked first, so nothing is parsed when no save exists, and the caller then gets
    // a default record together with the failure.
    if (!settings.HasKey(SaveLoad::saveDataKey) ||
        !engine::FromJsonOverwrite(settings.GetString(SaveLoad::saveDataKey), stored))
        ADD_FAILURE() << "no readable save is stored";
    return stored;
}

std::string StoreTest::TextOf(std::string_view name) {
    return bot::Player::TextOf(name);
}

ItemContainerData StoreTest::FurnitureRecord(int id, ShelfType type, glm::vec3 position, float yaw,
                                             std::vector<ContainerSlot> slots) {
    ItemContainerData record;
    record.containerID = id;
    record.containerType = static_cast<int>(type);
    record._Position = position;
    // The rotation is kept as three angles, of which only the turn about the vertical axis is set.
    record._Rotation = {0, yaw, 0};
    record.slotsList = std::move(slots);
    return record;
}

}  // namespace testsupport
