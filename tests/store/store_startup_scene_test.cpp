/*
 * Loads the store scene and checks what its first frames and its running clocks do. LoadStore
 * returns before the scene's start has run, so tests alter the save, the objectives or the texts
 * and then step frames to let the start see them. Some cases restart the game to begin from a
 * fresh state. The rest confirm that the scene provides the objects the gameplay refers to and
 * that fixed sounds reach the audio backend.
 */
#include "platform/audio/audio_system.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/render/camera.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "store/aim/item_box_slot.h"
#include "store/daycycle/store_badge.h"
#include "store/player/third_person_camera.h"

#include <set>
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "support/store_driver.h"

namespace {

class StoreStartupTest : public testsupport::StoreTest {};

TEST_F(StoreStartupTest, ReplaysTheCompletionOfThePassedObjectivesOnly) {
    struct Case {
        int tutorialCount;
        int objectives;
        int expected;
    };
    // Three tutorial panels: the replay is capped by them, and never reads past the objectives.
    for (const Case c : {Case{4, 5, 2}, Case{2, 5, 0}, Case{9, 5, 3}, Case{9, 1, 1}, Case{1, 5, 0}}) {
        SCOPED_TRACE(c.tutorialCount);
        RestartGame();
        SaveData::Instance().gameValues.tutorialCount = c.tutorialCount;
        // Marks the save as already loaded, so the prepared tutorial count is the one the store
        // starts with.
        GameManager::Instance().Initialized = true;
        QV_Gameplay* gameplay = LoadStore();
        ASSERT_NE(gameplay, nullptr);
        ASSERT_EQ(gameplay->instructionList.size(), 3u);
        std::vector<int> replayed;
        // The list is resized and listened to before the first frame, since the replay happens
        // during the start and later listeners would miss it.
        gameplay->objectivesList.resize(static_cast<std::size_t>(c.objectives));
        for (int i = 0; i < c.objectives; ++i)
            gameplay->objectivesList[static_cast<std::size_t>(i)].onComplete.AddListener([&replayed, i] {
                replayed.push_back(i);
            });
        StepFrames(2);
        std::vector<int> expected;
        for (int i = 0; i < c.expected; ++i) expected.push_back(i);
        EXPECT_EQ(replayed, expected);
    }
}

TEST_F(StoreStartupTest, TheLanguageHandlerPastTheLastObjectiveKeepsTheObjectiveTexts) {
    // Index 7 lies past the two objectives left below, so there is no objective text to translate.
    SaveData::Instance().gameValues.objectiveIndex = 7;
    QV_Gameplay* gameplay = LoadStore();
    gameplay->objectivesList.resize(2);
    gameplay->uiElements.objectiveInfo->text = "kept";
    StepFrames(2);
    EXPECT_EQ(std::string(gameplay->uiElements.objectiveInfo->text), "kept");
    // The level text shows that the language handler did run, so "kept" did not survive merely
    // because nothing happened.
    EXPECT_NE(std::string(gameplay->uiElements.storeLevel->text).find(" 01"), std::string::npos);
}

TEST_F(StoreStartupTest, TheSpawnIntervalIsDrawnOncePerScene) {
    QV_Gameplay* gameplay = LoadStore();
    StepFrames(2);
    const int first = gameplay->spawnInterval;
    EXPECT_GE(first, 5);
    EXPECT_LE(first, 11);
    StepSeconds(3);
    EXPECT_EQ(gameplay->spawnInterval, first);
    // The interval can take seven values, 5 to 11, so twelve equal draws are very unlikely if each
    // scene draws anew.
    std::set<int> drawn;
    for (int i = 0; i < 12; ++i) {
        gameplay = LoadStore();
        StepFrames(1);
        drawn.insert(gameplay->spawnInterval);
    }
    EXPECT_GT(drawn.size(), 1u) << "each start of the scene draws again";
}

TEST_F(StoreStartupTest, TheInterstitialClockFollowsTheTimeScaleAndStopsAtTheDelay) {
    struct Case {
        float timeScale;
        float expected;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.timeScale);
        RestartGame();
        QV_Gameplay* gameplay = LoadStore();
        StepFrames(1);
        engine::Time::SetTimeScale(c.timeScale);
        // Cleared after the first frame, so the 60 frames that follow, about one second, are
        // measured from zero: at scale 2 the clock reaches 2, at scale 0 it stays put.
        gameplay->interstitialDelay = 0;
        StepFrames(60);
        EXPECT_NEAR(gameplay->interstitialDelay, c.expected, 0.05f);
    }
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    engine::Time::SetTimeScale(1);
    // Two fields share this name: the one in GameManager is the limit, the one in the gameplay
    // object is the clock that runs towards it.
    GameManager::Instance().interstitialDelay = 1;
    gameplay->interstitialDelay = 0;
    StepSeconds(3);
    // Three seconds pass against a limit of 1, so the clock may overshoot by about a frame but
    // must not go on counting.
    EXPECT_LT(gameplay->interstitialDelay, 1.05f);
}

TEST_F(StoreStartupTest, EveryFixedPointAndHudElementIsInTheScene) {
    QV_Gameplay* gameplay = LoadStore();
    StepFrames(1);
    const GameplayUI& ui = gameplay->uiElements;
    // Each reference is turned into whether it points at something, so an object missing from the
    // scene fails here instead of later in play.
    for (const bool present :
         {bool(ui.inputField), bool(ui.priceSlider), bool(ui.levelSlider), bool(ui.instructionTxt), bool(ui.dotImg),
          bool(ui.adjustmentFill), bool(ui.instructionBar), bool(ui.adPanel), bool(ui.storeBtn),
          bool(ui.gameSpeedTime), bool(gameplay->cameraTransform), bool(gameplay->itemPoint),
          bool(gameplay->deliveryPoint), bool(gameplay->shelfPoint), bool(gameplay->rackPoint),
          bool(gameplay->currencyPoint), bool(gameplay->packagePoint), bool(gameplay->finalPoint),
          bool(gameplay->furniturePoint), bool(gameplay->leftSpawnPoint), bool(gameplay->rightSpawnPoint),
          bool(gameplay->objectiveSpawnPoint), bool(gameplay->storeBadge), bool(gameplay->itemBoxSlot),
          bool(gameplay->simpleJoystick), bool(gameplay->_ThirdPersonCamera),
          bool(gameplay->gameplaySounds.defaultSfx), bool(gameplay->gameplaySounds.clickSfx)})
        EXPECT_TRUE(present);
    EXPECT_GE(gameplay->checkoutPoints.size(), 4u);
    EXPECT_GE(gameplay->itemPoints.size(), 8u);
    EXPECT_EQ(gameplay->sectionsList.size(), Catalogue::Instance().Sections().size());
    EXPECT_NE(engine::Camera::Main(), nullptr);
    EXPECT_EQ(gameplay->itemsList.size(), Catalogue::Instance().Products().size());
    // A product without a registered template could not be spawned when its carton is opened or
    // its shelf restored.
    for (const QV_ItemData* item : gameplay->itemsList) EXPECT_TRUE(engine::Templates::Has(item->itemPrefab));
}

TEST_F(StoreStartupTest, FixedSoundsPlayOnTheEffectsSourceWithTheirVolumeAndPitch) {
    QV_Gameplay* gameplay = LoadStore();
    StepFrames(1);
    gameplay->ClickSFX();
    gameplay->AddCutSFX();
    gameplay->PurchaseSFX();
    StepFrames(1);
    const auto& played = engine::AudioSystem::Current().Silent()->Played();
    ASSERT_GE(played.size(), 3u);
    // Looks at the end of the list because the scene may have played sounds of its own before. The
    // size check above keeps the subtraction inside the list.
    const auto last = played.end() - 3;
    EXPECT_EQ(last[0].clipName, "clickSfx");
    EXPECT_FLOAT_EQ(last[0].pitch, 1.1f);
    EXPECT_EQ(last[1].clipName, "numSfx");
    EXPECT_FLOAT_EQ(last[1].pitch, 1.8f);
    EXPECT_EQ(last[2].clipName, "purchaseSfx");
    EXPECT_EQ(last[2].sourceName, "DefaultSfx");
}

}  // namespace
