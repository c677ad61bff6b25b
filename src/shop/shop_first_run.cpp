// The first-run panels of the computer: the what's-new notice, the language choice, the store
// name and the profile, and the store's opening once they are passed.

#include "shop/shop.h"

#include "platform/app/application.h"
#include "platform/ui/input_field.h"
#include "shop/store_name.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"

namespace {

constexpr int kWhatsNewTutorialCount = 3;

}  // namespace

engine::Routine QV_Shop::FirstRunStep(engine::Ref<QV_Shop> self) {
    // After every first frame of the scene, so the store controller has started too.
    co_await engine::EndOfFrame{};
    QV_Shop* shop = self.Get();
    if (!shop) co_return;
    GameValues& values = SaveData::Instance().gameValues;
    const std::string version = engine::Application::Version();
    if (values.currentVersion == version) {
        shop->LanguageOrNameStep();
        co_return;
    }
    if (values.tutorialCount >= kWhatsNewTutorialCount) {
        hud::SetActive(shop->uiElements.whatsNewPanel, true);
        hud::SetText(shop->uiElements.appVersion, "v" + version);
    } else {
        shop->LanguageOrNameStep();
    }
    values.currentVersion = version;
}

void QV_Shop::LanguageOrNameStep() {
    SaveData& save = SaveData::Instance();
    if (save.LanguageTutorial) {
        SetStoreName(!save.ProfileCreated);
        return;
    }
    save.LanguageTutorial = true;
    hud::SetActive(uiElements.languagePanel, true);
}

void QV_Shop::WhatsNewPanel(bool isTrue) {
    hud::SetActive(uiElements.whatsNewPanel, isTrue);
    LanguageOrNameStep();
}

void QV_Shop::CloseLanguagePanel() {
    SetStoreName(!SaveData::Instance().ProfileCreated);
}

void QV_Shop::SetStoreName(bool isTrue) {
    SaveData& save = SaveData::Instance();
    // A name read back from an older or edited save may hold what no label can show.
    std::string& name = save.gameValues.storeName;
    if (auto cleaned = CleanStoreName(name))
        name = *cleaned;
    else
        name = GameValues{}.storeName;
    hud::SetText(uiElements.storeName, name);
    if (engine::InputField* field = uiElements.inputField.Get()) field->SetText(name);

    hud::SetActive(uiElements.namePanel, isTrue);
    if (!isTrue && !save.ProfileCreated) {
        hud::SetActive(uiElements.nameIntroPanel, true);
        return;
    }
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance(); gameplay && isFirstTime) gameplay->OpenStore();
    isFirstTime = false;
}

void QV_Shop::CreateProfile() {
    hud::SetActive(uiElements.nameIntroPanel, false);
    SaveData::Instance().ProfileCreated = true;
    SaveLoad::SaveProgress();
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) {
        gameplay->OpenStore();
        gameplay->ManageTutorials();
    }
}
