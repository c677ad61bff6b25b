// The store's HUD on a 1920 x 1080 canvas: the top bar (money, energy, level), the prompt bar
// and the cross-hair, the action buttons, the objective and delivery bars, the carton panel,
// the price and payment panels, the tutorial panels, the settings panel, the ad notice and
// the on-screen stick and look pad. Panels start hidden; the store's parts show them.

#include "content/hud_widgets.h"
#include "content/store_scene_parts.h"
#include "content/ui_effects.h"
#include "effects/safe_area_panel.h"
#include "localization/language_text.h"
#include "platform/core/engine.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/input/touch_pad.h"
#include "platform/ui/ui.h"
#include "store/aim/item_box_slot.h"
#include "store/controller/gameplay.h"
#include "store/player/player_movement.h"
#include "store/player/third_person_camera.h"

namespace content {
namespace {

using namespace engine;

// Creates the store's interface widgets in code and hands them out by pointer, so later code can
// show, fill or move them without searching the tree. The builders put plain widgets into
// GameplayUI, which lives inside QV_Gameplay, and the carton slot, tutorial list and stick
// straight into QV_Gameplay. BuildStoreHud makes the canvas and calls them in turn, the touch
// controls first so that widgets built later lie over them. BuildControls also links the look pad
// to the camera and the stick to the player's movement, so both must already be set in
// QV_Gameplay; a missing one is skipped silently.
void BuildTopBar(GameplayUI& ui, RectTransform& root) {
    RectTransform* bar = Rect("TopBar", root, {0.5f, 1}, {0, -60}, {1900, 100});
    Panel(*bar, {0, 0, 0, 0}, false);
    ui.gameCurrency = Label("GameCurrency", *bar, {0, 0.5f}, {180, 0}, {320, 80}, 44, "$ 0.00");
    // The money gained by a sale shows under the money for a moment, in its own holder.
    RectTransform* gain = Rect("PlusCurrencyHolder", *bar, {0, 0.5f}, {180, -70}, {320, 60});
    ui.plusCurrency = Label("PlusCurrency", *gain, {0.5f, 0.5f}, {0, 0}, {320, 60}, 36);
    ui.plusCurrency->color = {0.3f, 1, 0.4f, 1};
    // The holder is switched off, not the label inside it, so showing a gain means activating the
    // label's parent; activating plusCurrency alone would leave it unseen.
    gain->GetGameObject().SetActive(false);
    ui.gameEnergy = Label("GameEnergy", *bar, {0, 0.5f}, {480, 0}, {200, 80}, 44, "0");
    ui.storeLevel = Label("StoreLevel", *bar, {0.5f, 0.5f}, {0, 18}, {500, 50}, 34);
    ui.levelSlider = MakeSlider("LevelSlider", *bar, {0.5f, 0.5f}, {0, -22}, {500, 22}, false);
    ui.storeBtn = MakeButton("StoreBtn", *bar, {1, 0.5f}, {-160, 0}, {280, 84}, "Key_Btn_Shop");
}

void BuildAimHud(GameplayUI& ui, RectTransform& root) {
    RectTransform* dot = Rect("DotImg", root, {0.5f, 0.5f}, {0, 0}, {14, 14});
    ui.dotImg = Panel(*dot, {1, 1, 1, 1}, false);
    RectTransform* fill = Rect("AdjustmentFill", root, {0.5f, 0.5f}, {0, 0}, {90, 90});
    Image* fillImage = Panel(*fill, {1, 1, 1, 0.8f}, false);
    // The ring needs two things before it can be seen: its object activated and a fill amount
    // above zero. It starts with neither.
    fillImage->type = ImageType::Filled;
    fillImage->SetFillAmount(0);
    fill->GetGameObject().SetActive(false);
    ui.adjustmentFill = fillImage;

    GameObject* bar = HiddenPanel("InstructionBar", root, {0.5f, 0.5f}, {0, -170}, {1000, 80});
    // The bar is 1000 wide and centred, so its right 500 units lie over the look pad, which begins
    // at mid-screen. With raycastTarget off, a drag that starts on the bar still reaches the pad.
    bar->GetComponent<Image>()->raycastTarget = false;
    ui.instructionBar = bar;
    ui.instructionTxt = Label("InstructionTxt", RectTransform::Of(*bar), {0.5f, 0.5f}, {0, 0}, {980, 70}, 38);
}

void BuildActionButtons(GameplayUI& ui, RectTransform& root) {
    const glm::vec2 right{1, 0.5f};
    // Makes a button on the right edge's middle and deactivates its object at once, returning the
    // component so the caller can still reach it. A null key leaves the label without a translated
    // text, so those callers write the text themselves.
    auto hidden = [&](const char* name, glm::vec2 position, const char* key, glm::vec2 size = {260, 100}) {
        Button* button = MakeButton(name, root, right, position, size, key);
        button->GetGameObject().SetActive(false);
        return button;
    };
    // These buttons form a column with a step of 120: y is -40, -160, -280 and, for checkout,
    // -400. At a height of 100 that leaves 20 between neighbours, so a taller button needs a wider
    // step.
    ui.placeBtn = hidden("PlaceBtn", {-200, -40}, "Key_Btn_Place");
    ui.setPriceBtn = hidden("SetPriceBtn", {-200, -160}, "Key_Btn_Set_Price");
    ui.throwBtn = hidden("ThrowBtn", {-200, -280}, "Key_Btn_Throw");
    // Open and close share one position, so they take turns; with both active, one would cover the
    // other.
    ui.openBtn = hidden("OpenBtn", {-200, 80}, "Key_Btn_Open");
    ui.closeBtn = hidden("CloseBtn", {-200, 80}, "Key_Btn_Close");
    ui.rotLeftBtn = hidden("RotLeftBtn", {-330, 200}, nullptr, {120, 100});
    ui.rotRightBtn = hidden("RotRightBtn", {-190, 200}, nullptr, {120, 100});
    // The buttons are already inactive here, so the search is told to include inactive objects.
    // Without the true it would find no Text and the assignment would go through a null pointer.
    ui.rotLeftBtn->GetComponentInChildren<Text>(true)->text = "<";
    ui.rotRightBtn->GetComponentInChildren<Text>(true)->text = ">";
    ui.checkoutBtn = hidden("CheckoutBtn", {-200, -400}, "Key_Btn_Done");
    ui.gameSpeedBtn = MakeButton("GameSpeedBtn", root, {1, 1}, {-160, -180}, {280, 80}, "Key_Btn_Speed");
    ui.stopSpeedBtn = hidden("StopSpeedBtn", {-160, 0}, nullptr, {280, 80});
    // The helper anchors to the right edge's middle, but this button has to sit exactly over
    // GameSpeedBtn in the top right corner. The anchors are therefore replaced and the same {-160,
    // -180} offset is set again, since an offset counts from its anchors; the {-160, 0} passed
    // above does not last.
    RectTransform& stopRect = RectTransform::Of(ui.stopSpeedBtn->GetGameObject());
    stopRect.SetAnchors({1, 1}, {1, 1});
    stopRect.SetAnchoredPosition({-160, -180});
    Text* countdown = ui.stopSpeedBtn->GetComponentInChildren<Text>(true);
    countdown->text = "";
    // The countdown is the stop button's own label, so it appears and disappears with that button.
    ui.gameSpeedTime = countdown;
}

void BuildBars(GameplayUI& ui, RectTransform& root) {
    GameObject* objective = HiddenPanel("ObjectiveBar", root, {0, 1}, {300, -200}, {560, 130});
    ui.objectiveBar = objective;
    ui.objectiveHeading =
        Label("ObjectiveHeading", RectTransform::Of(*objective), {0.5f, 1}, {0, -25}, {540, 44}, 32);
    ui.objectiveInfo =
        Label("ObjectiveInfo", RectTransform::Of(*objective), {0.5f, 0.5f}, {0, -18}, {540, 70}, 30);

    // Messages only; the delivery countdown has its own panel (store_deliveries.cpp).
    GameObject* delivery = HiddenPanel("DeliveryBar", root, {0, 1}, {300, -340}, {560, 110});
    ui.deliveryBar = delivery;
    ui.deliveryInfo =
        Label("DeliveryInfo", RectTransform::Of(*delivery), {0.5f, 0.5f}, {0, 0}, {540, 90}, 30);

    // The notice before an interstitial, over the whole screen.
    GameObject* ad = HiddenPanel("AdPanel", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, {0, 0, 0, 0.85f});
    Text* notice = Label("Notice", RectTransform::Of(*ad), {0.5f, 0.5f}, {0, 0}, {1400, 160}, 64);
    Translate(*notice, "Key_Ad_Notice");
    AddSpinner(RectTransform::Of(*ad), {0.5f, 0.5f}, {0, -150}, 90);
    ui.adPanel = ad;
}

void BuildCartonPanel(QV_Gameplay& gameplay, RectTransform& root) {
    GameObject* panel = HiddenPanel("ItemBoxSlot", root, {0, 0.5f}, {330, 120}, {560, 260});
    panel->GetComponent<Image>()->raycastTarget = false;
    RectTransform& rect = RectTransform::Of(*panel);
    // The slot component sits on the panel object itself, so it is inactive together with the
    // panel. Its fields are filled before gameplay receives the pointer.
    auto* slot = panel->AddComponent<QV_ItemBoxSlot>();
    RectTransform* image = Rect("ItemImg", rect, {0, 0.5f}, {80, 0}, {120, 120});
    slot->itemImg = Panel(*image, {1, 1, 1, 1}, false);
    slot->itemName = Label("ItemName", rect, {0.5f, 1}, {60, -50}, {420, 50}, 28, {}, TextAnchor::MiddleLeft);
    slot->packCount =
        Label("PackCount", rect, {0.5f, 0.5f}, {60, 0}, {420, 50}, 28, {}, TextAnchor::MiddleLeft);
    slot->itemStorage =
        Label("ItemStorage", rect, {0.5f, 0}, {60, 50}, {420, 50}, 28, {}, TextAnchor::MiddleLeft);
    gameplay.itemBoxSlot = slot;
}

void BuildTutorialPanels(QV_Gameplay& gameplay, RectTransform& root) {
    const char* keys[] = {"Key_Tutorial_Look", "Key_Tutorial_Aim", "Key_Tutorial_Walk"};
    // The bound must match the number of keys. Names count from 1 while the list counts from 0:
    // TutorialPanel_1 takes keys[0], the look step, and becomes the first entry added to
    // instructionList.
    for (int i = 0; i < 3; ++i) {
        GameObject* panel = HiddenPanel("TutorialPanel_" + std::to_string(i + 1), root, {0.5f, 0.5f},
                                        {0, 160}, {900, 320}, {0.1f, 0.12f, 0.16f, 0.95f});
        RectTransform& rect = RectTransform::Of(*panel);
        Text* text = Label("Text", rect, {0.5f, 0.5f}, {0, 40}, {840, 180}, 38);
        Translate(*text, keys[i]);
        Button* ok = MakeButton("OkBtn", rect, {0.5f, 0}, {0, 60}, {240, 80}, "Key_Btn_Ok");
        AddEntrance(*panel, {&text->GetGameObject()}, {.scaleTime = 0.35f}, {&ok->GetGameObject()});
        gameplay.instructionList.push_back(panel);
    }
}

void BuildControls(QV_Gameplay& gameplay, RectTransform& root) {
    RectTransform* controls = RectTransform::Create("PlayerControls", root);
    // Anchors at opposite corners with a zero size delta make the group exactly as large as its
    // parent. Being one object, it lets the pad and the stick be switched together.
    controls->SetAnchors({0, 0}, {1, 1});
    controls->SetSizeDelta({0, 0});
    gameplay.uiElements.playerControls = &controls->GetGameObject();

    // The look pad covers the right half of the screen, behind the buttons.
    RectTransform* pad = RectTransform::Create("TouchPad", *controls);
    pad->SetAnchors({0.5f, 0}, {1, 1});
    pad->SetSizeDelta({0, 0});
    // Zero alpha leaves nothing to see; the image is there to give touches a surface to land on.
    Panel(*pad, {0, 0, 0, 0});
    auto* touchPad = pad->GetGameObject().AddComponent<TouchPad>();

    RectTransform* stick = Rect("SimpleJoystick", *controls, {0, 0}, {230, 230}, {300, 300});
    Panel(*stick, {1, 1, 1, 0.25f});
    RectTransform* knob = Rect("Handle", *stick, {0.5f, 0.5f}, {0, 0}, {130, 130});
    Panel(*knob, {1, 1, 1, 0.6f}, false);
    auto* joystick = stick->GetGameObject().AddComponent<OnScreenJoystick>();
    // The knob is a child of the stick's base and starts at its centre, so its offset is measured
    // within the base.
    joystick->SetHandle(knob);
    // Shown as authored; the tutorial hides the stick until its step comes.
    gameplay.simpleJoystick = joystick;

    // Both links are optional. Without a camera, a player or a PlayerMovement on the player's own
    // object, the controls still appear but have nothing to drive.
    if (ThirdPersonCamera* view = gameplay._ThirdPersonCamera.Get()) view->touchPad = touchPad;
    if (Transform* player = gameplay.myPlayer.Get())
        if (auto* movement = player->GetGameObject().GetComponent<PlayerMovement>())
            movement->joystick = joystick;
}

}  // namespace

void BuildStoreHud(QV_Gameplay& gameplay) {
    Canvas* canvas = Canvas::Create("GameplayCanvas");
    RectTransform& root = canvas->GetRectTransform();
    // A reference, not a copy: the builders' writes to ui must land in gameplay's own uiElements.
    GameplayUI& ui = gameplay.uiElements;
    BuildControls(gameplay, root);
    // The groups along the screen's edges keep clear of a side notch (--safe-area).
    RectTransform* edges = RectTransform::Create("SafeArea", root);
    edges->SetAnchors({0, 0}, {1, 1});
    edges->SetSizeDelta({0, 0});
    edges->GetGameObject().AddComponent<SafeAreaPanel>()->setSide = SetSide::LR;
    // The parent passed decides the layout: groups given edges move in with the safe area, while
    // those given root are placed against the full canvas.
    BuildTopBar(ui, *edges);
    BuildAimHud(ui, root);
    BuildBars(ui, *edges);
    BuildActionButtons(ui, *edges);
    BuildCartonPanel(gameplay, root);
    BuildPricePanel(gameplay, root);
    BuildPaymentPanels(gameplay, root);
    BuildTutorialPanels(gameplay, root);
    BuildSettingsPanel(gameplay, root);
    BuildObjectiveMarker(gameplay, root);
}

}  // namespace content
