// The store controller's settings panel: the sound, music and vibration switches, the graphics
// level, the look sensitivity, the language and the four outward links.

#include "localization/language_manager.h"
#include "platform/app/application.h"
#include "platform/app/handheld.h"
#include "platform/app/log.h"
#include "platform/render/quality_settings.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"
#include "store/player/third_person_camera.h"
#include "store/settings/link_settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLowestGraphics = 1;
constexpr int kHighestGraphics = 3;
/// A new game's sensitivity, also taken for a stored value that is not a number.
constexpr float kDefaultSensitivity = 1;

void EnableSource(const engine::Ref<engine::AudioSource>& source, bool enabled) {
    if (engine::AudioSource* s = source.Get()) s->SetEnabled(enabled);
}

void ShowSwitch(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off,
                bool isOn) {
    hud::SetActive(on, isOn);
    hud::SetActive(off, !isOn);
}

}  // namespace

void QV_Gameplay::SettingsAdjustment() {
    SaveData& save = SaveData::Instance();
    GameValues& values = save.gameValues;

    // A stored level outside the three the panel offers would pick another quality level, and
    // a stored sensitivity outside the slider's range would turn the view at a speed the
    // slider can't show: both are taken into range.
    const int graphics = std::clamp(values.graphicsIndex, kLowestGraphics, kHighestGraphics);
    if (graphics != values.graphicsIndex) {
        engine::Debug::LogWarningf("settings: graphics level {} is outside {} to {}; using {}",
                                   values.graphicsIndex, kLowestGraphics, kHighestGraphics, graphics);
        values.graphicsIndex = graphics;
    }
    float sensitivity = std::isfinite(values.Sensitivity) ? values.Sensitivity : kDefaultSensitivity;
    engine::Slider* slider = settingsUI._Slider.Get();
    if (slider) sensitivity = std::clamp(sensitivity, slider->MinValue(), slider->MaxValue());
    if (!(sensitivity == values.Sensitivity)) {
        engine::Debug::LogWarningf("settings: sensitivity {} is outside the slider's range; using {}",
                                   values.Sensitivity, sensitivity);
        values.Sensitivity = sensitivity;
    }

    EnableSource(gameplaySounds.defaultSfx, save.isSound);
    EnableSource(gameplaySounds.purchaseSfx, save.isSound);
    EnableSource(gameplaySounds.bgMusic, save.isMusic);
    if (slider) slider->SetValue(values.Sensitivity);
    ShowSwitch(settingsUI.soundOn, settingsUI.soundOFF, save.isSound);
    ShowSwitch(settingsUI.musicOn, settingsUI.musicOFF, save.isMusic);
    for (std::size_t i = 0; i < settingsUI.graphicsBtns.size(); ++i)
        hud::SetActive(settingsUI.graphicsBtns[i], values.graphicsIndex == static_cast<int>(i) + 1);
    if (engine::AudioSource* music = gameplaySounds.bgMusic.Get()) {
        if (save.isMusic && !music->IsPlaying())
            music->Play();
        else if (!save.isMusic && music->IsPlaying())
            music->Stop();
    }
    engine::QualitySettings::SetQualityLevel(values.graphicsIndex, true);
    if (ThirdPersonCamera* view = _ThirdPersonCamera.Get()) view->sensitivity = values.Sensitivity;
}

void QV_Gameplay::AdjustSound() {
    SaveData& save = SaveData::Instance();
    save.isSound = !save.isSound;
    SettingsAdjustment();
    ClickSFX();
}

void QV_Gameplay::AdjustMusic() {
    SaveData& save = SaveData::Instance();
    save.isMusic = !save.isMusic;
    SettingsAdjustment();
    ClickSFX();
}

void QV_Gameplay::AdjustVibration() {
    SaveData& save = SaveData::Instance();
    save.isHaptic = !save.isHaptic;
    if (save.isHaptic) engine::Handheld::Vibrate();
    SettingsAdjustment();
}

void QV_Gameplay::AdjustGraphis() {
    GameValues& values = SaveData::Instance().gameValues;
    values.graphicsIndex =
        values.graphicsIndex >= kHighestGraphics ? kLowestGraphics : values.graphicsIndex + 1;
    SettingsAdjustment();
    ClickSFX();
}

void QV_Gameplay::AdjustSensitivity(float _Val) {
    engine::Slider* slider = settingsUI._Slider.Get();
    if (!slider) return;
    slider->SetValue(slider->Value() + _Val);
    SaveData::Instance().gameValues.Sensitivity = slider->Value();
    AddCutSFX();
}

void QV_Gameplay::OpenSettings() {
    // Opened twice without a close, the first state stands.
    if (!settingsOpen_) aimBeforeSettings_ = castRay;
    settingsOpen_ = true;
    // The aim stays still under the panel: a target armed behind it must not change (the
    // price panel's tag, say, which the price is stored on).
    castRay = false;
}

void QV_Gameplay::SaveSettings() {
    SaveLoad::SaveProgress();
    if (settingsOpen_) {
        RaycastStatus(aimBeforeSettings_);
        settingsOpen_ = false;
    }
    if (ThirdPersonCamera* view = _ThirdPersonCamera.Get())
        view->sensitivity = SaveData::Instance().gameValues.Sensitivity;
    PlaySFX(gameplaySounds.seletionSfx, 0.5f, 1.2f);
    InterstitialStatus();
}

void QV_Gameplay::SwitchLanguage(int languageIndex) {
    if (LanguageManager* manager = LanguageManager::Instance()) manager->ChangeLanguage(languageIndex);
    SaveData::Instance().SelectedLanguage = languageIndex;
}

void QV_Gameplay::PrivacyPolicy() {
    engine::Application::OpenURL(LinkSettings::Current().privacyPolicy);
}

void QV_Gameplay::TermsOfUse() {
    engine::Application::OpenURL(LinkSettings::Current().termsOfUse);
}

void QV_Gameplay::Support() {
    const std::string& address = LinkSettings::Current().supportEmail;
    // Empty only when the settings file could not be used (logged when it was read).
    if (!address.empty()) SendEmail(address, "", "");
}

void QV_Gameplay::Emial() {
    const std::string& address = LinkSettings::Current().contactEmail;
    if (!address.empty()) SendEmail(address, "", "");
}

void QV_Gameplay::SendEmail(const std::string& email, std::string_view subject, std::string_view body) {
    engine::Application::OpenURL("mailto:" + email + "?subject=" + MyEscapeURL(subject) +
                                 "&body=" + MyEscapeURL(body));
}

std::string QV_Gameplay::MyEscapeURL(std::string_view url) {
    std::string escaped = engine::Application::EscapeURL(url);
    // A "+" in the text itself was escaped as "%2B", so every "+" left stands for a blank.
    std::string out;
    out.reserve(escaped.size());
    for (const char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}
