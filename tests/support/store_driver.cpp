#include "support/store_driver.h"

#include "content/scenes.h"
#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/renderer_bounds.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "store/controller/gameplay.h"
#include "store/player/third_person_camera.h"

namespace testsupport {

QV_Gameplay* StoreTest::LoadStore() {
    if (!engine::SceneManager::LoadSceneNow(content::kGameplayScene)) return nullptr;
    return QV_Gameplay::Instance();
}

engine::GameObject* StoreTest::Object(std::string_view name) { return engine::GameObject::Find(name); }

void StoreTest::AimAt(std::string_view objectName, float distance) {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    engine::GameObject* target = Object(objectName);
    if (!gameplay || !target) {
        ADD_FAILURE() << "no store or no object named " << objectName;
        return;
    }
    const std::optional<engine::Bounds> bounds = engine::RendererBounds::OfObject(*target);
    const glm::vec3 centre = bounds ? bounds->center : target->GetTransform().Position();
    engine::Transform* player = gameplay->myPlayer.Get();
    engine::Transform* view = gameplay->cameraTransform.Get();
    ThirdPersonCamera* eye = gameplay->_ThirdPersonCamera.Get();
    // Stand on the side of the object that faces the store's centre.
    glm::vec3 away = glm::vec3(0, 0, 9) - centre;
    away.y = 0;
    away = glm::length(away) > 0.01f ? glm::normalize(away) : glm::vec3(0, 0, 1);
    const float eyeHeight = view->Position().y - player->Position().y;
    player->SetPosition({centre.x + away.x * distance, 0, centre.z + away.z * distance});
    eye->LookAlong(centre - (player->Position() + glm::vec3(0, eyeHeight, 0)));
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

void StoreTest::TapButton(const engine::Button& button) { TapPoint(engine::UiSystem::ScreenPositionOf(button)); }

std::string StoreTest::TextOf(std::string_view name) {
    engine::GameObject* object = Object(name);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? std::string(text->text) : std::string();
}

}  // namespace testsupport
