// The price panel of the store's HUD: the product's picture, name and unit price, the price
// being set beside the market price, the profit per unit, the price slider between one-cent
// step buttons, the energy badge with the price's energy cost and the confirm button. It sits
// above the prompt bar, so a refusal shown there stays readable. The set-price button, the
// steps and the confirm button are wired here.

#include "content/hud_widgets.h"
#include "content/store_scene_parts.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "store/controller/gameplay.h"

namespace content {

using namespace engine;

namespace {

constexpr float kLowestPrice = 0.01f;

}  // namespace

void BuildPricePanel(QV_Gameplay& gameplay, RectTransform& root) {
    GameplayUI& ui = gameplay.uiElements;
    GameObject* panel =
        HiddenPanel("ItemPricePanel", root, {0.5f, 0.5f}, {0, 110}, {900, 460}, {0.1f, 0.12f, 0.16f, 0.95f});
    ui.itemPricePanel = panel;
    RectTransform& rect = RectTransform::Of(*panel);
    RectTransform* image = Rect("ItemImg", rect, {0.5f, 1}, {-340, -80}, {120, 120});
    ui.itemImg = Panel(*image, {1, 1, 1, 1}, false);
    ui.itemName = Label("ItemName", rect, {0.5f, 1}, {60, -55}, {640, 56}, 36);
    ui.itemPrice = Label("ItemPrice", rect, {0.5f, 1}, {60, -115}, {640, 46}, 30);
    ui.currentPrice = Label("CurrentPrice", rect, {0.5f, 1}, {-200, -185}, {380, 56}, 36);
    ui.marketPrice = Label("MarketPrice", rect, {0.5f, 1}, {200, -185}, {380, 56}, 36);
    ui.itemProfit = Label("ItemProfit", rect, {0.5f, 1}, {0, -245}, {760, 46}, 30);

    // The highest price is four times the product's unit price, set when the panel opens.
    Slider* slider = MakeSlider("PriceSlider", rect, {0.5f, 1}, {0, -310}, {620, 40}, true);
    slider->SetMinValue(kLowestPrice);
    ui.priceSlider = slider;
    Button* lower = MakeButton("PriceMinusBtn", rect, {0.5f, 1}, {-385, -310}, {90, 70}, nullptr);
    Button* raise = MakeButton("PricePlusBtn", rect, {0.5f, 1}, {385, -310}, {90, 70}, nullptr);
    lower->GetComponentInChildren<Text>(true)->text = "-";
    raise->GetComponentInChildren<Text>(true)->text = "+";

    // The badge shows only while the price costs energy.
    RectTransform* badge = Rect("EnergyBadge", rect, {0.5f, 0}, {-200, 55}, {220, 64});
    Panel(*badge, {0.95f, 0.7f, 0.15f, 0.95f}, false);
    ui.priceEnergy = Label("PriceEnergy", *badge, {0.5f, 0.5f}, {0, 0}, {200, 56}, 34);
    badge->GetGameObject().SetActive(false);
    Button* confirm = MakeButton("PriceConfirmBtn", rect, {0.5f, 0}, {200, 55}, {300, 80}, "Key_Btn_Done",
                                 {0.2f, 0.65f, 0.3f, 0.95f});

    const Ref<QV_Gameplay> controller(&gameplay);
    const Ref<Object> target(&gameplay);
    auto wire = [&](Button* button, void (*action)(QV_Gameplay&)) {
        if (!button) return;
        button->onClick.AddCall(target, [controller, action] {
            if (QV_Gameplay* g = controller.Get()) action(*g);
        });
    };
    wire(ui.setPriceBtn.Get(), [](QV_Gameplay& g) { g.SetPrice(); });
    wire(lower, [](QV_Gameplay& g) { g.ManageItemPrice(false); });
    wire(raise, [](QV_Gameplay& g) { g.ManageItemPrice(true); });
    wire(confirm, [](QV_Gameplay& g) { g.SaveItemPrice(); });
}

}  // namespace content
