/*
 * Assembles the store scene in a single pass and then connects its input. BuildStoreScene creates
 * the language manager, the sun with its day cycle, and the controller; it fills the controller
 * with catalogue lists, template names and objectives, then hands it to the builders in turn. The
 * controller is the shared state: the builders receive it by reference, and WireActionButtons
 * reads back the buttons, panels and sign it holds, so the wiring has to come last. Clicks then
 * run through WireClick to the controller, while a tap on the counter goes to the counter's own
 * component.
 */
#include "content/store_scene.h"

#include "content/store_scene_parts.h"
#include "effects/mrs_manager.h"
#include "localization/language_config.h"
#include "localization/language_manager.h"
#include "platform/app/log.h"
#include "platform/core/engine.h"
#include "platform/math/euler.h"
#include "platform/render/light.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "state/catalogue.h"
#include "store/aim/raycast_item.h"
#include "store/checkout/cash_counter.h"
#include "store/controller/gameplay.h"
#include "store/daycycle/daily_stats.h"
#include "store/daycycle/store_badge.h"
#include "store/objectives/game_objectives.h"

namespace content {

void BuildStoreScene() {
    using namespace engine;
    // Lives until the function returns, so it spans every builder call below, the wiring included.
    BuildScope scope;

    auto* language = GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
    std::vector<std::string> errors;
    language->languageConfigList = LanguageConfigList::Load(errors);
    for (const std::string& line : errors) Debug::LogError(line);

    GameObject* sun = GameObject::Create("Directional Light");
    auto* light = sun->AddComponent<Light>();
    sun->GetTransform().SetLocalEulerAngles({64, -37, 0});
    // Kept because the day's HUD can only be built further down, once there is a canvas to hold
    // it.
    QV_DailyStats* day = BuildDayCycle(light);

    auto* gameplay = GameObject::Create("Gameplay")->AddComponent<QV_Gameplay>();
    gameplay->mRS_Manager = GameObject::Create("TweenService")->AddComponent<MRS_Manager>();
    const Catalogue& catalogue = Catalogue::Instance();
    // RegisterStoreTemplates walks these same two catalogue lists, so once it has run each entry's
    // itemPrefab names a registered template.
    gameplay->itemsList = catalogue.Products();
    gameplay->containersList = catalogue.Furniture();
    gameplay->shelvesBox = "Box_Furniture";
    gameplay->customerPrefabs = CustomerTemplateNames();
    gameplay->dollarsList = NoteTemplateNames();
    gameplay->centsList = CoinTemplateNames();
    gameplay->bankCard = kBankCardTemplate;
    gameplay->creditCard = kCreditCardTemplate;
    // The vector is reused: without the clear, language errors already logged above would be
    // logged again with the objective errors.
    errors.clear();
    // A null chain leaves the objectives list as it was and the build carries on. The list must be
    // filled before the wiring, which adds calls to its entries; assigning it afterwards would
    // replace those entries.
    if (const ObjectiveChain* chain = ObjectiveChain::Load(errors))
        gameplay->objectivesList = chain->objectives;
    for (const std::string& line : errors) Debug::LogError(line);

    SetUpStoreLayers(*gameplay);
    BuildStoreLayout(*gameplay);
    BuildStoreCashier(*gameplay);
    BuildPlayer(*gameplay);
    BuildStoreHud(*gameplay);
    BuildStoreDeliveries(*gameplay);
    // The canvas is looked up by name, so this must follow BuildStoreHud. If no object has that
    // name, the day HUD is skipped without a message.
    if (GameObject* canvas = GameObject::Find("GameplayCanvas"))
        BuildDayHud(*day, RectTransform::Of(*canvas));
    BuildStoreSounds(*gameplay);
    BuildComputer(*gameplay);
    BuildCoinsDisplay(*gameplay);
    WireActionButtons(*gameplay);
}

void WireClick(engine::Button& button, QV_Gameplay& gameplay, std::function<void(QV_Gameplay&)> action) {
    const engine::Ref<QV_Gameplay> controller(&gameplay);
    // The closure owns the action and looks the controller up again at each click, so a click
    // after the controller is gone does nothing.
    button.onClick.AddCall(engine::Ref<engine::Object>(&gameplay), [controller, action = std::move(action)] {
        if (QV_Gameplay* g = controller.Get()) action(*g);
    });
}

void WireActionButtons(QV_Gameplay& gameplay) {
    const engine::Ref<engine::Object> target(&gameplay);
    // Takes a plain function pointer, so only lambdas without captures fit here. A button
    // reference that is empty at this moment is passed over and is not retried later.
    auto wire = [&](const engine::Ref<engine::Button>& button, void (*action)(QV_Gameplay&)) {
        if (engine::Button* b = button.Get()) WireClick(*b, gameplay, action);
    };
    GameplayUI& ui = gameplay.uiElements;
    wire(ui.openBtn, [](QV_Gameplay& g) { g.OpenBox(true); });
    wire(ui.closeBtn, [](QV_Gameplay& g) { g.OpenBox(false); });
    wire(ui.throwBtn, [](QV_Gameplay& g) { g.ThrowItem(); });
    wire(ui.placeBtn, [](QV_Gameplay& g) { g.PlaceItem(); });
    // A quarter turn back is three quarter turns on: the snap would round -90 up to 0.
    wire(ui.rotLeftBtn, [](QV_Gameplay& g) { g.RotateFurniture(3); });
    wire(ui.rotRightBtn, [](QV_Gameplay& g) { g.RotateFurniture(1); });
    // This button only leaves the checkout; serving starts from the counter tap wired below.
    wire(ui.checkoutBtn, [](QV_Gameplay& g) { g.LeaveCheckout(); });
    // The speed button leads to the shop's rewarded double-speed offer, wired with the shop.
    wire(ui.stopSpeedBtn, [](QV_Gameplay& g) { g.StopSpeedTimer(); });
    for (const engine::Ref<engine::GameObject>& panel : gameplay.instructionList)
        if (engine::GameObject* p = panel.Get())
            if (auto* ok = p->GetComponentInChildren<engine::Button>(true))
                wire(ok, [](QV_Gameplay& g) { g.TutorialDone(); });
    // The objective to open the store shows the sign first.
    const engine::Ref<QV_StoreBadge> badge = gameplay.storeBadge;
    // Every objective of this type gets the call, not just the first. The sign reference is copied
    // now, so a sign assigned to the controller later would not be seen.
    for (GameObjectives& objective : gameplay.objectivesList)
        if (objective.objectiveType == ObjectiveType::OpenStore)
            objective.onStart.AddCall(target, [badge] {
                if (QV_StoreBadge* b = badge.Get()) b->GetGameObject().SetActive(true);
            });
    // Tapping the counter starts serving.
    if (engine::GameObject* counter = engine::GameObject::Find("CashCounter"))
        if (auto* target = counter->GetComponent<QV_RaycastItem>())
            if (auto* cashCounter = counter->GetComponent<QV_CashCounter>()) {
                // Reached only when the counter has both an aim target and a cash counter
                // component.
                const engine::Ref<QV_CashCounter> counterRef(cashCounter);
                target->onClick.AddCall(engine::Ref<engine::Object>(cashCounter), [counterRef] {
                    if (QV_CashCounter* c = counterRef.Get()) c->StartCheckout();
                });
            }
}

void SetUpStoreLayers(QV_Gameplay& gameplay) {
    using engine::Layers;
    // Names come first because the masks below are asked for by layer name.
    Layers::SetLayerName(kRaycastLayer, "Raycast");
    Layers::SetLayerName(kFurnitureLayer, "Furniture");
    Layers::SetLayerName(kPlayerLayer, "Player");
    // The first ray sees walls and aim targets (and so is stopped by a wall in front of a
    // target); furniture bodies let it through to their shelf blocks and are found by the
    // second ray and the long press. While a piece is carried both rays see only the room.
    gameplay.detectionLayer_1 = Layers::GetMask({"Default", "Raycast"});
    gameplay.detectionLayer_2 = Layers::GetMask({"Furniture"});
    gameplay.detectionLayer_3 = Layers::GetMask({"Default"});
    gameplay.detectionLayer_4 = Layers::GetMask({"Furniture"});
}

}  // namespace content
