// The shop's shell: registration, its subscriptions and first frame, the tabs, the money and
// energy texts and the red status messages.

#include "shop/shop.h"

#include "ads/my_ads_manager.h"
#include "localization/language_manager.h"
#include "localization/text_format.h"
#include "platform/app/log.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"

#include <glm/vec4.hpp>

namespace {

// One registered shop per engine context.
struct ShopSlot {
    engine::Ref<QV_Shop> shop;
};

engine::Ref<QV_Shop>& Registered() {
    return engine::Ctx().Module<ShopSlot>().shop;
}

constexpr int kLastPanel = 5;
constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

}  // namespace

QV_Shop* QV_Shop::Instance() {
    return Registered().Get();
}

void QV_Shop::Awake() {
    // The first shop stays the shop while it lives; one made later does not replace it.
    if (!Registered()) Registered() = this;
}

// The two subscriptions end at different points: the language one lasts through a disable until
// OnDestroy, while the rewarded one is undone by each OnDisable and made again here.
void QV_Shop::OnEnable() {
    // Subscribed once for the shop's life: enabling it again must not write the labels twice.
    languageSubscription_.Subscribe(LanguageManager::ChangeEvent(), engine::Ref<engine::Object>(this),
                                    [this] { OnLanguageChange(); });
    // Rewards are granted only while the shop is enabled.
    if (MyAdsManager* ads = MyAdsManager::Instance())
        rewardedSubscription_.Subscribe(&ads->onRewardedVideoAdCompletedEvent, engine::Ref<engine::Object>(this),
                                        [this] { OnRewardedComplete(); });
}

void QV_Shop::OnDisable() {
    MyAdsManager* ads = MyAdsManager::Instance();
    // The event is a member of the ad manager, so when the manager is already gone there is no
    // event to name and null is passed.
    rewardedSubscription_.Unsubscribe(ads ? &ads->onRewardedVideoAdCompletedEvent : nullptr);
}

void QV_Shop::OnDestroy() {
    languageSubscription_.Unsubscribe(LanguageManager::ChangeEvent());
}

void QV_Shop::Start() {
    // The save has to be loaded first, since the money texts and the rows built below are filled
    // from it.
    EnsureSaveLoaded();
    UpdateCurrency();
    InitializeShop();
    StartRoutine(FirstRunStep(engine::Ref<QV_Shop>(this)));
}

// [SECTION] Tabs

void QV_Shop::ShowPanel(int index) {
    // Only the upper end is refused. Zero and negative indexes go on, match no tab below and so
    // switch every panel off.
    if (index > kLastPanel) {
        engine::Debug::LogWarningf("The computer has no tab {}; nothing changes.", index);
        return;
    }
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    const engine::GameObject* screen = uiElements.mainPanel.Get();
    // Asked before the main panel is switched on, because afterwards it could not be told whether
    // the screen was just opened. Moving from one tab to another plays only the click.
    if (index > 0 && gameplay && screen && !screen->ActiveInHierarchy()) gameplay->AppearSFX();
    const bool open = index > 0;
    // Products and furniture share the store bar and the cart, while tabs 3 to 5 share the manage
    // bar. Index 4, for example, turns on the main panel, the manage bar and the section panel,
    // and turns the rest off.
    const bool ordering = index == 1 || index == 2;
    hud::SetActive(uiElements.mainPanel, open);
    hud::SetActive(uiElements.storeBar, ordering);
    hud::SetActive(uiElements.manageBar, index >= 3);
    hud::SetActive(uiElements.itemsPanel, index == 1);
    hud::SetActive(uiElements.furniturePanel, index == 2);
    hud::SetActive(uiElements.licensePanel, index == 3);
    hud::SetActive(uiElements.sectionPanel, index == 4);
    hud::SetActive(uiElements.servicesPanel, index == 5);
    hud::SetActive(uiElements.cartPanel, ordering);
    if (gameplay) gameplay->ClickSFX();
    // Raised last, so listeners find the panels already switched.
    onPanelShown.Invoke(index);
}

// [SECTION] Shared services

void QV_Shop::UpdateCurrency() {
    const SaveData& save = SaveData::Instance();
    if (engine::Text* text = uiElements.gameCurrency.Get())
        text->text = TextFormat::Of("$ {0:0.00}", save.GameCurrency);
    if (engine::Text* text = uiElements.gameEnergy.Get()) text->text = TextFormat::Of("{0}", save.GameEnergy);
}

std::string QV_Shop::GetTranslation(std::string_view key) const {
    return TranslatedOrEmpty(key);
}

void QV_Shop::ClickSFX() {
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->ClickSFX();
}

// [SECTION] Status messages

bool QV_Shop::MeetsNeeds(int requiredLvl, float price) {
    const SaveData& save = SaveData::Instance();
    // Returning here keeps it to one message: when both level and money fall short, only the level
    // is named.
    if (save.StoreLevel < requiredLvl) {
        ShowStatus(TextFormat::Of(GetTranslation("Key_Required_Level") + " {0}", requiredLvl), kStatusTime);
        return false;
    }
    // Money equal to the price is enough. Written as a negated comparison, it also refuses when
    // either side is not a number, which a plain less-than would let through.
    if (!(save.GameCurrency >= price)) {
        ShowStatus(TextFormat::Of(GetTranslation("Key_Required_Currency") + " $ {0:0.00}", price),
                   kStatusTime);
        return false;
    }
    return true;
}

void QV_Shop::ShowStatus(std::string status, float showTime) {
    // The text is moved into the routine, which owns it while it waits; the caller goes on at
    // once.
    StartRoutine(ManageStatus(this, std::move(status), showTime));
}

engine::Routine QV_Shop::ManageStatus(QV_Shop* self, std::string status, float showTime) {
    // Comes before the test of the bar, so a dropped message is still heard.
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->ErrorSFX();
    engine::GameObject* bar = self->uiElements.statusBar.Get();
    // The message shown keeps its time; the new one is dropped.
    if (bar && bar->ActiveInHierarchy()) co_return;
    if (engine::Text* text = self->uiElements.statusText.Get()) {
        text->color = kRed;
        text->text = std::move(status);
    }
    // Shown after the text and colour are set, so the previous message does not flash up.
    if (bar) bar->SetActive(true);
    co_await engine::WaitForSeconds{showTime};
    // The bar and the text are looked up through their Refs again, as either may have been
    // destroyed during the wait; the earlier pointers must not be used here.
    hud::SetActive(self->uiElements.statusBar, false);
    // The label goes back to white so that red does not stay on it after the message.
    if (engine::Text* text = self->uiElements.statusText.Get()) text->color = kWhite;
}
