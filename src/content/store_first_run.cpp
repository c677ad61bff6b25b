// The first-run panels of the computer, over everything and catching every tap while shown:
// the language choice, the store's name (saved through a rewarded ad, or kept by closing), the
// profile and the what's-new notice. Also the store header's name board, whose tap opens the
// name panel, and the cashier's place, whose tap opens the services tab.

#include "content/hud_widgets.h"
#include "content/store_computer_rows.h"
#include "content/store_scene_parts.h"
#include "content/ui_effects.h"
#include "effects/event_handler.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "shop/shop.h"
#include "store/aim/raycast_item.h"
#include "store/controller/gameplay.h"

#include <string>
#include <vector>

namespace content {

using namespace engine;

namespace {

constexpr glm::vec4 kDimColour{0, 0, 0, 0.8f};
constexpr glm::vec4 kCardColour{0.11f, 0.13f, 0.17f, 1};
constexpr glm::vec4 kOkColour{0.2f, 0.65f, 0.3f, 1};
constexpr glm::vec4 kVideoColour{0.85f, 0.55f, 0.1f, 1};
constexpr glm::vec4 kCloseColour{0.75f, 0.25f, 0.25f, 1};
/// The most characters a store name may have.
constexpr int kStoreNameLimit = 20;
/// World size of one interface unit on the header board.
constexpr float kBoardScale = 0.005f;

// A hidden full-screen dimmer holding one card in the middle; returns the card.
RectTransform& ModalPanel(const std::string& name, RectTransform& root, glm::vec2 cardSize,
                          Ref<GameObject>& field) {
    RectTransform* panel = RectTransform::Create(name, root);
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    Panel(*panel, kDimColour);
    panel->GetGameObject().SetActive(false);
    field = &panel->GetGameObject();
    RectTransform* card = Rect("Card", *panel, {0.5f, 0.5f}, {0, 0}, cardSize);
    Panel(*card, kCardColour);
    return *card;
}

/// A first-run panel's parts pop in one after another each time it is shown.
void CardEntrance(GameObject& panel, ItemList items, float gap) {
    AddEntrance(panel, std::move(items), {.scaleTime = 0.25f, .nextScaleDelay = gap});
}

Text& Title(RectTransform& card, const char* key) {
    Text* title = Label("Title", card, {0.5f, 1}, {0, -70}, {card.SizeDelta().x - 60, 80}, 52);
    title->fontStyle = FontStyle::Bold;
    Translate(*title, key);
    return *title;
}

void BuildLanguagePanel(QV_Shop& shop, QV_Gameplay& gameplay, RectTransform& root) {
    RectTransform& card = ModalPanel("LanguagePanel", root, {1300, 800}, shop.uiElements.languagePanel);
    Title(card, "Key_Choose_Language");
    const Ref<QV_Gameplay> controller(&gameplay);
    std::vector<GameObject*> buttons;
    for (int i = 0; i < static_cast<int>(kLanguageKeys.size()); ++i) {
        const float x = -390 + 390.0f * static_cast<float>(i % 3);
        const float y = 180 - 110.0f * static_cast<float>(i / 3);
        Button* button = MakeButton(std::string("Language_") + std::to_string(i), card, {0.5f, 0.5f}, {x, y},
                                    {360, 90}, kLanguageKeys[static_cast<std::size_t>(i)]);
        button->onClick.AddCall(Ref<Object>(&gameplay), [controller, i] {
            if (QV_Gameplay* g = controller.Get()) g->SwitchLanguage(i);
        });
        buttons.push_back(&button->GetGameObject());
    }
    Button* next = MakeButton("ContinueBtn", card, {0.5f, 0}, {0, 80}, {420, 100}, "Key_Btn_Continue", kOkColour);
    OnShopClick(*next, shop, [](QV_Shop& s) {
        if (GameObject* panel = s.uiElements.languagePanel.Get()) panel->SetActive(false);
        s.CloseLanguagePanel();
    });
    AddButtonGroup(card.GetGameObject(), buttons, AnimType::ScaleOnly, 0, 0.25f, "btn_language",
                   "btn_language_pressed");
    ItemList popping(buttons.begin(), buttons.end());
    popping.emplace_back(&next->GetGameObject());
    CardEntrance(*shop.uiElements.languagePanel, std::move(popping), 0.06f);
}

void BuildNamePanel(QV_Shop& shop, RectTransform& root) {
    RectTransform& card = ModalPanel("NamePanel", root, {1100, 560}, shop.uiElements.namePanel);
    Text& title = Title(card, "Key_Name_Store");

    RectTransform* box = Rect("NameInput", card, {0.5f, 0.5f}, {0, 20}, {800, 110});
    Panel(*box, {0.95f, 0.95f, 0.92f, 1});
    auto* field = box->GetGameObject().AddComponent<InputField>();
    field->SetCharacterLimit(kStoreNameLimit);
    Text* typed = Label("Text", *box, {0.5f, 0.5f}, {0, 0}, {760, 100}, 48);
    typed->color = {0.1f, 0.1f, 0.1f, 1};
    field->SetTextComponent(typed);
    shop.uiElements.inputField = field;

    // Saving the typed name is a rewarded offer; closing keeps the name shown.
    Button* save = MakeButton("SaveBtn", card, {0.5f, 0}, {0, 90}, {420, 100}, "Key_Btn_Save", kVideoColour);
    RectTransform* icon = Rect("VideoIcon", RectTransform::Of(save->GetGameObject()), {0, 0.5f}, {50, 0}, {56, 56});
    Panel(*icon, {1, 1, 1, 0.95f}, false)->sprite = "icon_video";
    OnShopClick(*save, shop, [](QV_Shop& s) { s.SaveStoreName(); });
    RectTransform* close = Rect("CloseBtn", card, {1, 1}, {-50, -50}, {76, 76});
    Panel(*close, kCloseColour)->sprite = "btn_close";
    OnShopClick(*close->GetGameObject().AddComponent<Button>(), shop, [](QV_Shop& s) { s.SetStoreName(false); });
    CardEntrance(
        *shop.uiElements.namePanel,
        {&title.GetGameObject(), &box->GetGameObject(), &save->GetGameObject(), &close->GetGameObject()},
        0.08f);
}

void BuildProfilePanel(QV_Shop& shop, RectTransform& root) {
    RectTransform& card = ModalPanel("NameIntroPanel", root, {1100, 560}, shop.uiElements.nameIntroPanel);
    Title(card, "Key_Profile_Title");
    // The player's picture spins once and fades in as the panel opens.
    RectTransform* picture = Rect("ProfilePicture", card, {0, 0.5f}, {110, 20}, {130, 130});
    Panel(*picture, {0.95f, 0.8f, 0.35f, 1}, false)->sprite = "icon_profile";
    UIAnimationsManager& spin =
        AddEntrance(*shop.uiElements.nameIntroPanel, {&picture->GetGameObject()}, {.scaleTime = 0.5f});
    spin.animationType = UIAnimationsManager::AnimationType::forthAnimType;
    spin.noOfRotations = 1;
    spin.alphaChange = true;
    spin.appearTime = 0.5f;
    Text* intro = Label("Intro", card, {0.5f, 0.5f}, {0, 20}, {980, 200}, 38);
    Translate(*intro, "Key_Profile_Intro");
    // The store's name, copied in each time the panel opens (see WireGreeting).
    Text* greeting = Label("Greeting", card, {0.5f, 0.5f}, {0, -110}, {980, 60}, 40);
    greeting->fontStyle = FontStyle::Bold;
    auto* relay = shop.uiElements.nameIntroPanel->AddComponent<EventHandler>();
    relay->myTxt = greeting;
    Button* start = MakeButton("StartBtn", card, {0.5f, 0}, {0, 90}, {420, 100}, "Key_Btn_Start", kOkColour);
    OnShopClick(*start, shop, [](QV_Shop& s) { s.CreateProfile(); });
}

void BuildWhatsNewPanel(QV_Shop& shop, RectTransform& root) {
    RectTransform& card = ModalPanel("WhatsNewPanel", root, {1000, 520}, shop.uiElements.whatsNewPanel);
    Title(card, "Key_Whats_New");
    shop.uiElements.appVersion = Label("AppVersion", card, {0.5f, 0.5f}, {0, 40}, {900, 80}, 44);
    Text* note = Label("Note", card, {0.5f, 0.5f}, {0, -50}, {900, 80}, 34);
    Translate(*note, "Key_Whats_New_Text");
    Button* ok = MakeButton("OkBtn", card, {0.5f, 0}, {0, 90}, {360, 100}, "Key_Btn_Ok", kOkColour);
    OnShopClick(*ok, shop, [](QV_Shop& s) { s.WhatsNewPanel(false); });
    CardEntrance(*shop.uiElements.whatsNewPanel,
                 {&shop.uiElements.appVersion->GetGameObject(), &note->GetGameObject()}, 0.12f);
}

// The name board on the store's front, over the header's tap target.
void BuildNameBoard(QV_Shop& shop) {
    GameObject* header = GameObject::Find("StoreHeader");
    if (!header) return;
    GameObject* board = GameObject::Create("StoreNameBoard", &header->GetTransform());
    Transform& t = board->GetTransform();
    // On the header's street side; interface graphics read from their -Z side.
    t.SetLocalPosition({0, 0, -0.04f});
    t.SetLocalScale(glm::vec3(kBoardScale));
    RectTransform& rect = RectTransform::Of(*board);
    rect.SetSizeDelta({700, 90});
    RectTransform* label = RectTransform::Create("StoreName", rect);
    label->SetSizeDelta({700, 90});
    auto* text = label->GetGameObject().AddComponent<Text>();
    text->fontSize = 64;
    text->fontStyle = FontStyle::Bold;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = {0.15f, 0.08f, 0.02f, 1};
    text->raycastTarget = false;
    shop.uiElements.storeName = text;

    if (auto* target = header->GetComponent<QV_RaycastItem>()) {
        const Ref<QV_Shop> owner(&shop);
        target->onClick.AddCall(Ref<Object>(&shop), [owner] {
            if (QV_Shop* s = owner.Get()) s->SetStoreName(true);
        });
    }
}

// The cashier's place offers the hires of the services tab.
void WireCashierPlace(QV_Shop& shop) {
    GameObject* place = GameObject::Find("CashierPlace");
    auto* target = place ? place->GetComponent<QV_RaycastItem>() : nullptr;
    if (!target) return;
    const Ref<QV_Shop> owner(&shop);
    target->onClick.AddCall(Ref<Object>(&shop), [owner] {
        if (QV_Shop* s = owner.Get()) s->ShowPanel(5);
    });
}

// The profile panel greets the store by the name on its board.
void WireGreeting(QV_Shop& shop) {
    GameObject* panel = shop.uiElements.nameIntroPanel.Get();
    auto* relay = panel ? panel->GetComponent<EventHandler>() : nullptr;
    if (!relay) return;
    const Ref<EventHandler> target(relay);
    const Ref<Text> storeName = shop.uiElements.storeName;
    relay->onEnableEvent.AddCall(Ref<Object>(relay), [target, storeName] {
        if (EventHandler* r = target.Get()) r->ChangeText(storeName.Get());
    });
}

}  // namespace

void BuildFirstRunPanels(QV_Shop& shop, QV_Gameplay& gameplay, RectTransform& root) {
    BuildLanguagePanel(shop, gameplay, root);
    BuildNamePanel(shop, root);
    BuildProfilePanel(shop, root);
    BuildWhatsNewPanel(shop, root);
    BuildNameBoard(shop);
    WireCashierPlace(shop);
    WireGreeting(shop);
}

}  // namespace content
