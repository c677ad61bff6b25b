/*
 * Works the settings panel through its buttons and follows each choice to where it takes effect:
 * audio sources, quality level, camera, language, vibration and opened links. Most choices act at
 * once, but the camera gets its sensitivity and the save is written when the panel closes. Tests
 * that check persistence therefore close the panel before they restart. The fixture keeps the
 * running store and the panel, and both must be fetched again after a restart.
 */
#include "localization/language_manager.h"
#include "platform/app/application.h"
#include "platform/app/handheld.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/render/quality_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"
#include "store/player/third_person_camera.h"
#include "store/stocking/price_tag.h"
#include "store/stocking/shelf_block.h"
#include "support/store_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

class StoreSettingsTest : public testsupport::StoreTest {
protected:
    void Start() {
        gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
    }
    // Start replaces the gameplay pointer, which belonged to the store before the restart. The
    // panel is not fetched here, so OpenPanel must run before ClosePanel.
    void Restart() {
        RestartGame();
        Start();
    }
    // Buttons are found by object name; the name is printed on failure, since many tests tap in
    // loops.
    void Tap(std::string_view name) {
        engine::GameObject* object = Object(name);
        ASSERT_NE(object, nullptr) << name;
        TapButton(*object->GetComponent<engine::Button>());
    }
    // Fetches the panel only after the tap that opens it, and ClosePanel later checks that same
    // object.
    void OpenPanel() {
        Tap("SettingsBtn");
        panel = Object("SettingsPanel");
        ASSERT_TRUE(panel);
    }
    void ClosePanel() {
        Tap("SettingsCloseBtn");
        ASSERT_TRUE(panel);
        ASSERT_FALSE(panel->ActiveSelf());
    }
    // Counts the plays recorded by the silent audio backend under one clip name. The count is a
    // running total, so a test compares it with an earlier value or expects a known sum.
    static int Plays(std::string_view clip) {
        const auto& played = engine::AudioSystem::Current().Silent()->Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [clip](const auto& p) { return p.clipName == clip; }));
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->ActiveSelf(); }

    QV_Gameplay* gameplay = nullptr;
    engine::Ref<engine::GameObject> panel;
};

TEST_F(StoreSettingsTest, SoundOffSilencesItsOwnClickAndStaysOffAfterARestart) {
    Start();
    OpenPanel();
    const int clicks = Plays("clickSfx");
    Tap("SoundBtn");
    EXPECT_FALSE(SaveData::Instance().isSound);
    // The switch has to take effect before its click is played, or turning the sound off would
    // still be heard once.
    EXPECT_EQ(Plays("clickSfx"), clicks) << "the switch's own click is not heard";
    EXPECT_FALSE(Shown(gameplay->settingsUI.soundOn));
    EXPECT_TRUE(Shown(gameplay->settingsUI.soundOFF));
    ClosePanel();
    EXPECT_FALSE(StoredSave().isSound);

    Restart();
    EXPECT_FALSE(gameplay->gameplaySounds.defaultSfx->Enabled());
    EXPECT_FALSE(gameplay->gameplaySounds.purchaseSfx->Enabled());
    // Called directly, so the silence comes from the restored sound setting and not from a missing
    // tap.
    gameplay->ClickSFX();
    gameplay->ErrorSFX();
    EXPECT_EQ(Plays("clickSfx") + Plays("errorSfx"), 0);
    OpenPanel();
    Tap("SoundBtn");
    // The tap that opened the panel was still muted, so the one play counted belongs to the switch
    // itself, turned on before its click.
    EXPECT_EQ(Plays("clickSfx"), 1) << "switched on, the click is heard";
    EXPECT_TRUE(Shown(gameplay->settingsUI.soundOn));
}

TEST_F(StoreSettingsTest, MusicStopsAtOnceWhenSwitchedOffAndStartsWhenSwitchedOn) {
    Start();
    // The reference stays usable for the whole test because the store is not restarted.
    engine::AudioSource& music = *gameplay->gameplaySounds.bgMusic;
    EXPECT_TRUE(music.IsPlaying()) << "the store starts its music";
    OpenPanel();
    Tap("MusicBtn");
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(Shown(gameplay->settingsUI.musicOFF));
    Tap("MusicBtn");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(Shown(gameplay->settingsUI.musicOn));
    EXPECT_FALSE(Shown(gameplay->settingsUI.musicOFF));
}

TEST_F(StoreSettingsTest, GraphicsCyclesThroughThreeLevelsWithTheQualityLevelAndMarkers) {
    Start();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    OpenPanel();
    // The store starts at level 2, so three taps cover the step up to 3, the wrap from 3 to 1 and
    // the way back to 2.
    for (const int expected : {3, 1, 2}) {
        SCOPED_TRACE(expected);
        Tap("GraphicsBtn");
        EXPECT_EQ(SaveData::Instance().gameValues.graphicsIndex, expected);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), expected);
        // Levels count from 1 and markers from 0, so level 3 lights marker 2, and the other two
        // must be off.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(gameplay->settingsUI.graphicsBtns[static_cast<std::size_t>(i)]),
                      i + 1 == expected);
    }
}

TEST_F(StoreSettingsTest, SensitivityStepsStayOnTheSliderAndReachTheViewWhenClosed) {
    Start();
    ThirdPersonCamera& view = *gameplay->_ThirdPersonCamera;
    OpenPanel();
    Tap("SensitivityPlusBtn");
    EXPECT_NEAR(SaveData::Instance().gameValues.Sensitivity, 1.1f, 1e-5f);
    // Twelve more steps of 0.1 would take 1.1 to 2.3; the value must stop at the slider's upper
    // end, 2.0.
    for (int i = 0; i < 12; ++i) Tap("SensitivityPlusBtn");
    EXPECT_FLOAT_EQ(SaveData::Instance().gameValues.Sensitivity, 2.0f);
    ClosePanel();
    // Read only after closing, the moment the camera receives the new value.
    EXPECT_FLOAT_EQ(view.sensitivity, 2.0f);
    EXPECT_FLOAT_EQ(StoredSave().gameValues.Sensitivity, 2.0f);
}

TEST_F(StoreSettingsTest, TheLanguageIsKeptOnlyOnceSomethingSaves) {
    Start();
    ASSERT_EQ(SaveData::Instance().SelectedLanguage, 1);
    OpenPanel();
    Tap("LanguageBtn_4");
    EXPECT_EQ(LanguageManager::Instance()->languageType, LanguageType::Japanese);
    EXPECT_EQ(gameplay->GetTranslation("Key_Settings"), "設定") << "texts change at once";

    // The panel is still open here, so nothing has been saved and the restart falls back to
    // language 1.
    Restart();
    EXPECT_EQ(SaveData::Instance().SelectedLanguage, 1) << "not stored without a save";
    EXPECT_EQ(LanguageManager::Instance()->languageType, LanguageType::English);

    OpenPanel();
    Tap("LanguageBtn_4");
    // Closing is what saves: the same choice as before now survives the restart.
    ClosePanel();
    Restart();
    EXPECT_EQ(SaveData::Instance().SelectedLanguage, 4);
    EXPECT_EQ(LanguageManager::Instance()->languageType, LanguageType::Japanese);
}

TEST_F(StoreSettingsTest, VibratesOnlyWhenTheSwitchTurnsOn) {
    Start();
    OpenPanel();
    Tap("VibrationBtn");
    EXPECT_FALSE(SaveData::Instance().isHaptic);
    // Vibration starts switched on, so the first tap turns it off and must stay still; only the
    // second one shakes the device.
    EXPECT_EQ(engine::Handheld::VibrationCount(), 0);
    Tap("VibrationBtn");
    EXPECT_TRUE(SaveData::Instance().isHaptic);
    EXPECT_EQ(engine::Handheld::VibrationCount(), 1);
}

TEST_F(StoreSettingsTest, StoredValuesOutOfRangeAreTakenIntoRange) {
    struct Case {
        int graphics;
        float sensitivity;
        int level;
        float applied;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Graphics levels are held to 1 through 3 and sensitivity to 0.2 through 2.0, so 7 and 9
    // become 3 and 2.0. NaN has no nearest bound and becomes 1.0. The last case is in range and
    // must pass unchanged.
    for (const Case c :
         {Case{7, 9, 3, 2.0f}, Case{0, -1, 1, 0.2f}, Case{-4, nan, 1, 1.0f}, Case{2, 0.5f, 2, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.graphics << " " << c.sensitivity);
        RestartGame();
        // Written between the restart and Start, because the store reads and corrects these values
        // as it starts.
        SaveData::Instance().gameValues.graphicsIndex = c.graphics;
        SaveData::Instance().gameValues.Sensitivity = c.sensitivity;
        GameManager::Instance().Initialized = true;
        // Emptied for each case, so a message from the case before cannot count for this one.
        ClearLog();
        Start();
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
        // The save itself is corrected too, not just the level applied, so the bad value is not
        // carried further.
        EXPECT_EQ(SaveData::Instance().gameValues.graphicsIndex, c.level);
        EXPECT_FLOAT_EQ(gameplay->settingsUI._Slider->Value(), c.applied);
        EXPECT_FLOAT_EQ(gameplay->_ThirdPersonCamera->sensitivity, c.applied);
        EXPECT_FLOAT_EQ(SaveData::Instance().gameValues.Sensitivity, c.applied);
        // NaN equals nothing, so its case counts as corrected and expects a log line; the in-range
        // case expects none.
        const bool clamped = c.graphics != c.level || !(c.sensitivity == c.applied);
        EXPECT_EQ(LogContains("settings:"), clamped);
    }
}

TEST_F(StoreSettingsTest, TheLinkButtonsOpenThePagesAndMailsOfTheSettingsFile) {
    Start();
    OpenPanel();
    // Tapped in the order of the list below, since the opened links are compared as a sequence.
    // The mail buttons pass an empty subject and body, yet both parameters stay in the link.
    for (const char* button : {"PrivacyPolicyBtn", "TermsOfUseBtn", "SupportBtn", "ContactBtn"}) Tap(button);
    EXPECT_EQ(engine::Application::OpenedURLs(),
              (std::vector<std::string>{
                  "https://example.org/privacy", "https://example.org/terms",
                  "mailto:support@example.org?subject=&body=", "mailto:contact@example.org?subject=&body="}));
    EXPECT_TRUE(LogContains("Open URL: https://example.org/privacy"));
}

TEST_F(StoreSettingsTest, MailLinksEscapeSubjectAndBody) {
    Start();
    struct Case {
        const char* subject;
        const char* body;
        const char* link;
    };
    // A space becomes %20 rather than a plus, and a real plus becomes %2B. An ampersand or equals
    // sign left as it is would split the body into further parameters. Text beyond ASCII is
    // escaped byte by byte, so the two UTF-8 bytes of é give %C3%A9.
    for (const Case& c : {
             Case{"", "", "mailto:a@b.org?subject=&body="},
             Case{"Hello there", "", "mailto:a@b.org?subject=Hello%20there&body="},
             Case{"1+1", "a & b=c?", "mailto:a@b.org?subject=1%2B1&body=a%20%26%20b%3Dc%3F"},
             Case{"Caf\xC3\xA9", "x_y-z.", "mailto:a@b.org?subject=Caf%C3%A9&body=x_y-z."},
         }) {
        SCOPED_TRACE(c.link);
        gameplay->SendEmail("a@b.org", c.subject, c.body);
        // back() on an empty list is undefined, so the test stops here if nothing was opened; the
        // list grows with each case and its last entry is this one.
        ASSERT_FALSE(engine::Application::OpenedURLs().empty());
        EXPECT_EQ(engine::Application::OpenedURLs().back(), c.link);
    }
}

TEST_F(StoreSettingsTest, ClosingGivesTheAimBackTheStateItHadWhenThePanelOpened) {
    // Blocks 1 and 2 carry different products, 8 and 1, so a tag that changed by mistake would be
    // noticed.
    ItemContainerData shelf =
        FurnitureRecord(1, ShelfType::Shelf_Large, {-3.5f, 0, 9}, 90, {{0, 0}, {3, 8}, {3, 1}, {0, 0}});
    SaveData::Instance().containerData = {shelf};
    GameManager::Instance().Initialized = true;
    Start();
    QV_ItemsContainer* piece = Piece(static_cast<int>(ShelfType::Shelf_Large));
    ASSERT_NE(piece, nullptr);

    OpenPanel();
    EXPECT_FALSE(gameplay->castRay) << "the aim rests under the panel";
    ClosePanel();
    EXPECT_TRUE(gameplay->castRay);

    // Over the price panel the aim stays off, so the tag the price is for can't change.
    AimAtObject(piece->blocksList[2]->GetGameObject(), 1.5f);
    ASSERT_TRUE(gameplay->uiElements.setPriceBtn->GetGameObject().ActiveSelf());
    TapButton(*gameplay->uiElements.setPriceBtn);
    // Keeps the tag the price panel was opened for, to compare once the aim has been pointed
    // elsewhere.
    const engine::Ref<QV_PriceTag> tag = gameplay->priceTag;
    ASSERT_TRUE(tag);
    ASSERT_FALSE(gameplay->castRay);
    OpenPanel();
    ClosePanel();
    // The aim was already off when the settings opened, so closing must leave it off. Switching it
    // on regardless would let the next aim replace the tag under the open price panel.
    EXPECT_FALSE(gameplay->castRay);
    // Points at the other product's block; with the aim off, the chosen tag must not follow.
    AimAtObject(piece->blocksList[1]->GetGameObject(), 1.5f);
    EXPECT_EQ(gameplay->priceTag.Get(), tag.Get());
}

}  // namespace
