// The computer's services tab: one card per service in a grid, each with its name, what it
// takes and its button. Cards whose price is a rewarded ad carry the video mark.

#include "content/hud_widgets.h"
#include "content/store_computer_rows.h"
#include "platform/ui/ui.h"
#include "shop/shop.h"

#include <functional>
#include <string>

namespace content {

using namespace engine;

namespace {

constexpr glm::vec4 kCardColour{0.13f, 0.15f, 0.2f, 1};
constexpr glm::vec4 kButtonColour{0.2f, 0.65f, 0.3f, 1};
constexpr glm::vec4 kVideoColour{0.85f, 0.55f, 0.1f, 1};
// Two rows of cards leave the bottom of the screen free for the banner.
constexpr glm::vec2 kCardSize{580, 340};

struct ServiceCard {
    const char* name;
    const char* titleKey;
    /// What it takes and gives, in figures that read in every language ("3:00", "$ 150").
    const char* terms;
    /// The level it needs, 0 for none.
    int level;
    bool video;
    std::function<void(QV_Shop&)> action;
};

void BuildCard(RectTransform& grid, const ServiceCard& card, QV_Shop& shop) {
    RectTransform* rect = RectTransform::Create(card.name, grid);
    rect->SetSizeDelta(kCardSize);
    Panel(*rect, kCardColour, false);
    const glm::vec2 top{0.5f, 1};
    Text* title = Label("Title", *rect, top, {0, -50}, {540, 70}, 40);
    title->fontStyle = FontStyle::Bold;
    Translate(*title, card.titleKey);
    Label("Terms", *rect, top, {0, -120}, {540, 60}, 36, card.terms);
    if (card.level > 0) {
        Text* level = Label("Level", *rect, top, {0, -180}, {540, 50}, 30, {});
        Translate(*level, "Key_Store_Level_L");
        Label("LevelValue", *rect, top, {0, -220}, {540, 44}, 30, std::to_string(card.level));
    }
    Button* button =
        MakeButton("Button", *rect, {0.5f, 0}, {0, 55}, {380, 80}, card.video ? nullptr : "Key_Btn_Buy",
                   card.video ? kVideoColour : kButtonColour);
    if (card.video) {
        button->GetComponentInChildren<Text>(true)->text = "";
        RectTransform* icon = Rect("VideoIcon", RectTransform::Of(button->GetGameObject()), {0.5f, 0.5f}, {0, 0},
                                   {64, 64});
        Panel(*icon, {1, 1, 1, 0.95f}, false)->sprite = "icon_video";
    }
    OnShopClick(*button, shop, card.action);
}

}  // namespace

void BuildServicesTab(QV_Shop& shop, RectTransform& panel) {
    RectTransform* grid = RectTransform::Create("ServiceCards", panel);
    grid->SetAnchors({0, 0}, {1, 1});
    grid->SetSizeDelta({-40, -40});
    auto* layout = grid->GetGameObject().AddComponent<GridLayoutGroup>();
    layout->cellSize = kCardSize;
    layout->spacing = glm::vec2(30);
    layout->constraint = GridConstraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->childAlignment = TextAnchor::UpperCenter;

    const ServiceCard cards[] = {
        {"GarbageService", "Key_Service_Garbage", "20 \u26a1", 4, false, [](QV_Shop& s) { s.RemoveCardboards(); }},
        {"HireCashierEnergy", "Key_Hire_Cashier", "3:00  \u00b7  50 \u26a1", 10, false,
         [](QV_Shop& s) { s.HireCashier(1); }},
        {"HireCashierMoney", "Key_Hire_Cashier", "25:00  \u00b7  $ 150", 0, false,
         [](QV_Shop& s) { s.HireCashier(2); }},
        {"HireCashierVideo", "Key_Hire_Cashier", "5:00", 0, true, [](QV_Shop& s) { s.HireCashier(3); }},
        {"FreeCurrency", "Key_Free_Money", "+ $ 10", 0, true, [](QV_Shop& s) { s.RewardedCurrency(); }},
        {"FreeEnergy", "Key_Free_Energy", "+ 10 \u26a1", 0, true, [](QV_Shop& s) { s.RewardedEnergy(); }},
    };
    for (const ServiceCard& card : cards) BuildCard(*grid, card, shop);
}

}  // namespace content
