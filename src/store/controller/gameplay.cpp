// The store controller's life: registration, the start-up sequence and the per-frame handler.

#include "store/controller/gameplay.h"

#include "ads/my_ads_manager.h"

#include "localization/language_manager.h"
#include "platform/app/random.h"
#include "platform/core/context.h"
#include "platform/core/time.h"
#include "platform/ui/slider.h"
#include "state/game_manager.h"
#include "state/save_data.h"

namespace {

// One registered controller per engine context.
struct GameplaySlot {
    engine::Ref<QV_Gameplay> controller;
};

engine::Ref<QV_Gameplay>& Registered() {
    return engine::Ctx().Module<GameplaySlot>().controller;
}

}  // namespace

QV_Gameplay* QV_Gameplay::Instance() {
    return Registered().Get();
}

void QV_Gameplay::Awake() {
    if (!Registered()) Registered() = this;
}

void QV_Gameplay::OnEnable() {
    // Subscribed once for the component's life: enabling it again must not call the handler twice.
    languageSubscription_.Subscribe(LanguageManager::ChangeEvent(), engine::Ref<engine::Object>(this),
                                    [this] { OnLanguageChange(); });
}

void QV_Gameplay::OnDestroy() {
    languageSubscription_.Unsubscribe(LanguageManager::ChangeEvent());
    // Double speed belongs to this store: the next scene starts at the normal rate.
    if (!gameSpeedTimer_.IsNull()) engine::Time::SetTimeScale(1);
}

void QV_Gameplay::Start() {
    EnsureSaveLoaded();
    ReplayObjectives();
    InitializeValues();
    // Nothing else refreshes the top bar at start: it would show the authored "$ 0.00".
    UpdateCurrency();
    SettingsAdjustment();
    ManageTutorials();
    SetStoreProgress();
    UpdateStoreProgress();
    CheckDeliveries();
    HireCashier(false, 180);
    StartRoutine(GiftBoxStatus(this));
    // The spawn interval is drawn once per scene.
    spawnInterval = engine::Random::Range(5, 12);
    InvokeRepeating(&QV_Gameplay::SpawnCustomer, 1, static_cast<float>(spawnInterval));
    // Every change of the price slider, by the player or by code, updates the price panel.
    if (engine::Slider* slider = uiElements.priceSlider.Get()) {
        const engine::Ref<QV_Gameplay> self(this);
        slider->onValueChanged.AddListener([self](float) {
            if (QV_Gameplay* gameplay = self.Get()) gameplay->OnTagPriceChange();
        });
    }
    // The banner is asked for once per run, by the first store start.
    if (GameManager& run = GameManager::Instance(); !run.adsInitialized) {
        run.adsInitialized = true;
        if (MyAdsManager* ads = MyAdsManager::Instance()) ads->ShowBanner();
    }
    if (engine::Transform* point = furniturePoint.Get())
        point->SetLocalPosition(point->Forward() * -rayLength);
}

void QV_Gameplay::ReplayObjectives() {
    // Wide enough that the smallest saved counter minus two is still a number.
    const long long tutorialCount = SaveData::Instance().gameValues.tutorialCount;
    // The completion events of the objectives already passed run again at each start, as many
    // as the tutorial counter says, never more than there are panels or objectives.
    for (int i = 0; i < static_cast<int>(instructionList.size()); ++i) {
        if (i >= tutorialCount - 2 || i >= static_cast<int>(objectivesList.size())) break;
        objectivesList[static_cast<std::size_t>(i)].onComplete.Invoke();
    }
}

void QV_Gameplay::Update() {
    DropGoneCustomers();
    Raycast();
    SetFurniturePosition();
    const float configured = static_cast<float>(GameManager::Instance().interstitialDelay);
    if (interstitialDelay < configured) interstitialDelay += engine::Time::DeltaTime();
}
