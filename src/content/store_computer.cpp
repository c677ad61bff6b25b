// The computer screen on its own canvas over the HUD (1920 x 1080): the full-screen main panel
// with the money, the energy and the close button; the ordering tab bar (products, furniture,
// manage) and the management tab bar (order, licences, sections, services); each tab a masked
// scroll list of rows; the cart in the right third with its list, total, discount line and
// button, reset and buy. The status bar lies outside the main panel, over everything, so the
// store's messages show with the screen closed. The laptop and the top bar's shop button open
// the screen; the laptop also completes the objective to place an order while it is current.

#include "content/hud_widgets.h"
#include "content/store_computer_rows.h"
#include "content/store_scene_parts.h"
#include "content/ui_effects.h"
#include "effects/btn_anim.h"
#include "effects/safe_area_panel.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "shop/shop.h"
#include "state/catalogue.h"
#include "store/aim/raycast_item.h"
#include "store/controller/gameplay.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace content {

using namespace engine;

void OnShopClick(Button& button, QV_Shop& shop, std::function<void(QV_Shop&)> action) {
    const Ref<QV_Shop> target(&shop);
    button.onClick.AddCall(Ref<Object>(&shop), [target, action = std::move(action)] {
        if (QV_Shop* s = target.Get()) action(*s);
    });
}

namespace {

/// Drawn over the HUD and hit before it.
constexpr int kComputerSortingOrder = 10;
constexpr glm::vec4 kScreenColour{0.07f, 0.08f, 0.11f, 1};
constexpr glm::vec4 kBarColour{0.11f, 0.13f, 0.17f, 1};
constexpr glm::vec4 kTabColour{0.2f, 0.36f, 0.62f, 1};
constexpr glm::vec4 kListColour{0.09f, 0.1f, 0.14f, 1};
constexpr glm::vec4 kBuyColour{0.2f, 0.65f, 0.3f, 1};
constexpr glm::vec4 kResetColour{0.75f, 0.38f, 0.2f, 1};
constexpr glm::vec4 kDiscountColour{0.85f, 0.65f, 0.1f, 1};
constexpr float kListSpacing = 20;
// The height a banner takes at the bottom of the screen (50 of a landscape phone's 400 points).
constexpr float kBannerRoom = 1080.0f * 50 / 400;
/// The tab area below the header and the tab bars.
constexpr float kTabsTop = 230, kTabsBottom = 20;
constexpr float kCartWidth = 620;

GameObject* TabButton(const std::string& name, RectTransform& bar, int slot, const char* key, QV_Shop& shop,
                      int panel) {
    Button* button = MakeButton(name, bar, {0, 0.5f}, {170 + 330.0f * static_cast<float>(slot), 0}, {310, 80},
                                key, kTabColour);
    OnShopClick(*button, shop, [panel](QV_Shop& s) { s.ShowPanel(panel); });
    return &button->GetGameObject();
}

/// A tab bar's buttons grow on hover and the shown tab's stays pressed.
BtnAnimManager& TabGroup(RectTransform& bar, const std::vector<GameObject*>& tabs) {
    return AddButtonGroup(bar.GetGameObject(), tabs, AnimType::ScaleMoveUp, 8, 0.25f, "btn_tab",
                          "btn_tab_pressed");
}

/// Each tab's rows pop in, one after another, whenever the tab is shown.
void RowEntrance(GameObject& tab, const Transform& rows) {
    AddEntrance(tab, ChildItems(rows), {.scaleTime = 0.25f, .nextScaleDelay = 0.04f});
}

/// A hidden tab: a panel between `left` and `right` (canvas x) under the bars.
GameObject* TabPanel(const std::string& name, RectTransform& screen, float left, float right) {
    RectTransform* panel = RectTransform::Create(name, screen);
    panel->SetAnchors({0, 0}, {0, 1});
    panel->SetPivot({0, 1});
    panel->SetSizeDelta({right - left, -(kTabsTop + kTabsBottom)});
    panel->SetAnchoredPosition({left, -kTabsTop});
    panel->GetGameObject().SetActive(false);
    return &panel->GetGameObject();
}

/// A masked scroll list filling `area`, its rows laid out in `columns` columns of `cell`;
/// returns the list's content, which grows with its rows.
RectTransform& ScrollList(RectTransform& area, int columns, glm::vec2 cell) {
    RectTransform* viewport = RectTransform::Create("Viewport", area);
    viewport->SetAnchors({0, 0}, {1, 1});
    viewport->SetSizeDelta({0, 0});
    // Caught by the list, so a drag on its background scrolls it.
    Panel(*viewport, kListColour);
    viewport->GetGameObject().AddComponent<RectMask2D>();
    RectTransform* content = RectTransform::Create("Content", *viewport);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* grid = content->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = glm::vec2(kListSpacing);
    // The last row scrolls up clear of the banner at the bottom of the screen.
    grid->padding =
        RectOffset{kListSpacing / 2, kListSpacing / 2, kListSpacing / 2, kListSpacing / 2 + kBannerRoom};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = content->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    auto* scroll = viewport->GetGameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    return *content;
}

void BuildHeader(QV_Shop& shop, QV_Gameplay& gameplay, RectTransform& screen) {
    ShopUI& ui = shop.uiElements;
    RectTransform* header = Rect("Header", screen, {0.5f, 1}, {0, -55}, {1920, 110});
    Panel(*header, kBarColour, false);
    Panel(*Rect("ShopIcon", *header, {0, 0.5f}, {70, 0}, {80, 80}), kTabColour, false)->sprite = "icon_shop";
    Panel(*Rect("CurrencyIcon", *header, {1, 0.5f}, {-760, 0}, {64, 64}), {0.3f, 0.8f, 0.4f, 1}, false)
        ->sprite = "icon_money";
    ui.gameCurrency =
        Label("GameCurrency", *header, {1, 0.5f}, {-560, 0}, {320, 80}, 44, "$ 0.00", TextAnchor::MiddleLeft);
    Panel(*Rect("EnergyIcon", *header, {1, 0.5f}, {-360, 0}, {64, 64}), {0.95f, 0.75f, 0.15f, 1}, false)
        ->sprite = "icon_energy";
    ui.gameEnergy =
        Label("GameEnergy", *header, {1, 0.5f}, {-220, 0}, {200, 80}, 44, "0", TextAnchor::MiddleLeft);
    RectTransform* close = Rect("CloseBtn", *header, {1, 0.5f}, {-60, 0}, {84, 84});
    Panel(*close, {0.75f, 0.25f, 0.25f, 1})->sprite = "btn_close";
    auto* closeButton = close->GetGameObject().AddComponent<Button>();
    // Closing also brings the top bar up to date with what was bought.
    const Ref<QV_Gameplay> controller(&gameplay);
    OnShopClick(*closeButton, shop, [controller](QV_Shop& s) {
        s.ShowPanel(0);
        if (QV_Gameplay* g = controller.Get()) g->UpdateCurrency();
    });
}

void BuildTabBars(QV_Shop& shop, RectTransform& screen) {
    ShopUI& ui = shop.uiElements;
    auto bar = [&](const char* name) {
        RectTransform* rect = Rect(name, screen, {0.5f, 1}, {0, -170}, {1920, 100});
        Panel(*rect, {0, 0, 0, 0}, false);
        rect->GetGameObject().SetActive(false);
        return rect;
    };
    RectTransform* store = bar("StoreBar");
    ui.storeBar = &store->GetGameObject();
    GameObject* products = TabButton("ProductsTab", *store, 0, "Key_Tab_Products", shop, 1);
    GameObject* furniture = TabButton("FurnitureTab", *store, 1, "Key_Tab_Furniture", shop, 2);
    GameObject* manageTab = TabButton("ManageTab", *store, 2, "Key_Tab_Manage", shop, 3);
    BtnAnimManager& storeGroup = TabGroup(*store, {products, furniture, manageTab});
    RectTransform* manage = bar("ManageBar");
    ui.manageBar = &manage->GetGameObject();
    GameObject* order = TabButton("OrderTab", *manage, 0, "Key_Tab_Order", shop, 1);
    GameObject* licenses = TabButton("LicensesTab", *manage, 1, "Key_Tab_Licenses", shop, 3);
    GameObject* sections = TabButton("SectionsTab", *manage, 2, "Key_Tab_Sections", shop, 4);
    GameObject* services = TabButton("ServicesTab", *manage, 3, "Key_Tab_Services", shop, 5);
    BtnAnimManager& manageGroup = TabGroup(*manage, {order, licenses, sections, services});

    // Whatever opens a tab (the laptop, the top bar, the cashier's place) presses its button.
    struct Pressed {
        Ref<BtnAnimManager> group;
        Ref<BtnAnim> button;
    };
    auto pressed = [](BtnAnimManager& group, GameObject* button) {
        return Pressed{&group, button->GetComponent<BtnAnim>()};
    };
    const std::array<Pressed, 6> byPanel = {Pressed{},
                                            pressed(storeGroup, products),
                                            pressed(storeGroup, furniture),
                                            pressed(manageGroup, licenses),
                                            pressed(manageGroup, sections),
                                            pressed(manageGroup, services)};
    shop.onPanelShown.AddCall(Ref<Object>(&storeGroup), [byPanel](int index) {
        if (index <= 0 || index >= static_cast<int>(byPanel.size())) return;
        const Pressed& p = byPanel[static_cast<std::size_t>(index)];
        if (BtnAnimManager* group = p.group.Get()) group->OnSelect(p.button.Get());
    });
}

void BuildTabs(QV_Shop& shop, RectTransform& screen) {
    ShopUI& ui = shop.uiElements;
    const Catalogue& catalogue = Catalogue::Instance();
    const float orderRight = 1920 - kCartWidth - 20;
    const glm::vec2 orderCell{kOrderRowWidth, kOrderRowHeight};

    GameObject* items = TabPanel("ItemsPanel", screen, 20, orderRight);
    ui.itemsPanel = items;
    RectTransform& productList = ScrollList(RectTransform::Of(*items), 2, orderCell);
    for (QV_ItemData* product : catalogue.Products())
        shop.itemList.emplace_back(BuildProductRow(productList, *product));
    RowEntrance(*items, productList.GetTransform());

    GameObject* furniture = TabPanel("FurniturePanel", screen, 20, orderRight);
    ui.furniturePanel = furniture;
    RectTransform& furnitureList = ScrollList(RectTransform::Of(*furniture), 2, orderCell);
    for (QV_ItemData* piece : catalogue.Furniture()) BuildFurnitureRow(furnitureList, *piece);
    RowEntrance(*furniture, furnitureList.GetTransform());

    GameObject* licenses = TabPanel("LicensePanel", screen, 20, 1900);
    ui.licensePanel = licenses;
    RectTransform& licenseList =
        ScrollList(RectTransform::Of(*licenses), 2, {kLicenseRowWidth, kLicenseRowHeight});
    for (QV_LicenseData* license : catalogue.Licenses())
        shop.linceseList.emplace_back(BuildLicenseRow(licenseList, *license));
    RowEntrance(*licenses, licenseList.GetTransform());

    GameObject* sections = TabPanel("SectionPanel", screen, 20, 1900);
    ui.sectionPanel = sections;
    RectTransform& sectionList =
        ScrollList(RectTransform::Of(*sections), 1, {kSectionRowWidth, kSectionRowHeight});
    int index = 0;
    for (QV_SectionData* section : catalogue.Sections())
        shop.sectionList.emplace_back(BuildSectionRow(sectionList, *section, index++));
    RowEntrance(*sections, sectionList.GetTransform());

    GameObject* services = TabPanel("ServicesPanel", screen, 20, 1900);
    Panel(RectTransform::Of(*services), kListColour);
    ui.servicesPanel = services;
    BuildServicesTab(shop, RectTransform::Of(*services));
    if (const Transform* cards = services->GetTransform().Find("ServiceCards"))
        RowEntrance(*services, *cards);
}

void BuildCart(QV_Shop& shop, RectTransform& screen) {
    ShopUI& ui = shop.uiElements;
    GameObject* cart = TabPanel("CartPanel", screen, 1920 - kCartWidth, 1900);
    ui.cartPanel = cart;
    RectTransform& rect = RectTransform::Of(*cart);
    Panel(rect, kBarColour);
    const float width = kCartWidth - 20;
    const glm::vec2 top{0.5f, 1};

    Text* heading = Label("CartHeading", rect, top, {-60, -45}, {360, 60}, 36, {}, TextAnchor::MiddleLeft);
    heading->fontStyle = FontStyle::Bold;
    Translate(*heading, "Key_Cart");
    RectTransform* badge = Rect("CartCountBadge", rect, top, {220, -45}, {70, 70});
    Panel(*badge, kTabColour, false)->sprite = "circle";
    ui.cartCount = Label("CartCount", *badge, {0.5f, 0.5f}, {0, 0}, {70, 70}, 32, "0");

    // The list is short enough that the buttons stay above the banner at the bottom of the screen.
    RectTransform* listArea = Rect("CartList", rect, top, {0, -280}, {width - 20, 360});
    RectTransform& lines = ScrollList(*listArea, 1, {kCartRowWidth, kCartRowHeight});
    lines.GetGameObject().GetComponent<GridLayoutGroup>()->spacing = glm::vec2(10);
    shop.cartRectTransform = &lines;
    shop.cartSlotPrefab = std::string(kCartRowTemplate);

    Text* total = Label("TotalLabel", rect, top, {-120, -500}, {320, 60}, 34, {}, TextAnchor::MiddleLeft);
    Translate(*total, "Key_Total");
    ui.totalPrice =
        Label("TotalPrice", rect, top, {150, -500}, {260, 60}, 40, "$ 0.00", TextAnchor::MiddleRight);
    ui.discountTxt =
        Label("DiscountTxt", rect, top, {0, -565}, {width - 40, 56}, 30, {}, TextAnchor::MiddleLeft);
    ui.discountTxt->GetGameObject().SetActive(false);
    // The rewarded discount's offer; hidden while the cart is empty.
    Button* discount =
        MakeButton("DiscountBtn", rect, top, {0, -565}, {width - 40, 64}, nullptr, kDiscountColour);
    discount->GetComponentInChildren<Text>(true)->text = "-10 %";
    RectTransform* video =
        Rect("VideoIcon", RectTransform::Of(discount->GetGameObject()), {0, 0.5f}, {40, 0}, {48, 48});
    Panel(*video, {1, 1, 1, 0.9f}, false)->sprite = "icon_video";
    discount->GetGameObject().SetActive(false);
    ui.discountBtn = &discount->GetGameObject();
    OnShopClick(*discount, shop, [](QV_Shop& s) { s.GetDiscount(); });

    Button* reset = MakeButton("ResetBtn", rect, top, {-150, -660}, {270, 84}, "Key_Btn_Reset", kResetColour);
    OnShopClick(*reset, shop, [](QV_Shop& s) { s.ResetCart(); });
    Button* buy = MakeButton("BuyBtn", rect, top, {150, -660}, {270, 84}, "Key_Btn_Buy", kBuyColour);
    OnShopClick(*buy, shop, [](QV_Shop& s) { s.BuyItems(); });
}

void BuildStatusBar(QV_Shop& shop, RectTransform& root) {
    GameObject* bar =
        HiddenPanel("StatusBar", root, {0.5f, 1}, {0, -55}, {900, 90}, {0.12f, 0.05f, 0.05f, 0.92f});
    bar->GetComponent<Image>()->raycastTarget = false;
    shop.uiElements.statusBar = bar;
    shop.uiElements.statusText =
        Label("StatusText", RectTransform::Of(*bar), {0.5f, 0.5f}, {0, 0}, {880, 80}, 34);
}

/// The laptop and the top bar's shop button open the products tab.
void WireOpening(QV_Shop& shop, QV_Gameplay& gameplay) {
    if (Button* storeButton = gameplay.uiElements.storeBtn.Get())
        OnShopClick(*storeButton, shop, [](QV_Shop& s) { s.ShowPanel(1); });
    GameObject* computer = GameObject::Find("Computer");
    auto* laptop = computer ? computer->GetComponent<QV_RaycastItem>() : nullptr;
    if (!laptop) return;
    const Ref<QV_Shop> target(&shop);
    const Ref<QV_Gameplay> controller(&gameplay);
    laptop->onClick.AddCall(Ref<Object>(&shop), [target, controller] {
        if (QV_Shop* s = target.Get()) s->ShowPanel(1);
        // Only this objective: the same call would complete the cart's objectives too.
        if (QV_Gameplay* g = controller.Get(); g && g->CurrentObjective() == ObjectiveType::PlaceOrder)
            g->ObjectiveStatus();
    });
}

/// The HUD's double-speed button is the computer's rewarded offer, marked as one.
void WireSpeedOffer(QV_Shop& shop, QV_Gameplay& gameplay) {
    Button* speed = gameplay.uiElements.gameSpeedBtn.Get();
    if (!speed) return;
    OnShopClick(*speed, shop, [](QV_Shop& s) { s.DoubleGameSpeed(); });
    // A badge on the corner, clear of the label.
    RectTransform* icon =
        Rect("VideoIcon", RectTransform::Of(speed->GetGameObject()), {0, 1}, {0, 0}, {40, 40});
    Panel(*icon, {1, 1, 1, 0.95f}, false)->sprite = "icon_video";
}

}  // namespace

void BuildComputer(QV_Gameplay& gameplay) {
    Canvas* canvas = Canvas::Create("ComputerCanvas", kComputerSortingOrder);
    RectTransform& root = canvas->GetRectTransform();
    auto* shop = canvas->GetGameObject().AddComponent<QV_Shop>();

    RectTransform* screen = RectTransform::Create("MainPanel", root);
    screen->SetAnchors({0, 0}, {1, 1});
    screen->SetSizeDelta({0, 0});
    Panel(*screen, kScreenColour);
    // Clear of a side notch (--safe-area), fitted on the screen's first showing.
    screen->GetGameObject().AddComponent<SafeAreaPanel>()->setSide = SetSide::LR;
    screen->GetGameObject().SetActive(false);
    shop->uiElements.mainPanel = &screen->GetGameObject();

    BuildHeader(*shop, gameplay, *screen);
    BuildTabBars(*shop, *screen);
    BuildTabs(*shop, *screen);
    BuildCart(*shop, *screen);
    BuildStatusBar(*shop, root);
    BuildFirstRunPanels(*shop, gameplay, root);
    WireOpening(*shop, gameplay);
    WireSpeedOffer(*shop, gameplay);
}

}  // namespace content
