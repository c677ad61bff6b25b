/*
 * Follows the player's guidance through the store: tutorial panels first, then a chain of
 * objectives shown in a bar, with the store's level rising beside them. Progress lives in the
 * save's gameValues, so each test sets the counters there before the store starts and afterwards
 * compares the controller, the screen and the stored save. StartWith can put a short chain in
 * place of the shipped one. Tests that run several cases restart the game for each, because the
 * counters are read as the store starts.
 */
#include "analytics/analytics_service.h"
#include "localization/language_manager.h"
#include "platform/core/engine.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/services/report_log.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"
#include "store/objectives/game_objectives.h"
#include "store/stocking/shelf_block.h"
#include "support/report_lines.h"
#include "support/store_driver.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace {

class StoreObjectivesTest : public testsupport::StoreTest {
protected:
    // The store from a save prepared in memory, with a profile (the first-run flow makes one).
    QV_Gameplay* StartWith(int tutorialCount, int objectiveIndex, std::vector<GameObjectives> chain = {}) {
        SaveData& save = SaveData::Instance();
        save.ProfileCreated = true;
        save.gameValues.tutorialCount = tutorialCount;
        save.gameValues.objectiveIndex = objectiveIndex;
        GameManager::Instance().Initialized = true;
        QV_Gameplay* gameplay = LoadStore();
        // Swapped between loading and the first frames, so the bar starts with the test's chain
        // and not the shipped one.
        if (!chain.empty()) gameplay->objectivesList = std::move(chain);
        StepFrames(2);
        return gameplay;
    }
    static GameObjectives Objective(ObjectiveType type, int count,
                                    std::string key = "Key_Obj_Serve_Customers") {
        GameObjectives objective;
        objective._Heading = ObjectiveHeading::Objective;
        objective.objectiveType = type;
        // With an empty key the bar shows _Instrution instead of a translation.
        objective.selectedKey = std::move(key);
        objective.totalObjectives = count;
        objective._Instrution = "Serve customers";
        return objective;
    }
    std::string Info() const { return std::string(QV_Gameplay::Instance()->uiElements.objectiveInfo->text); }
    bool BarShown() const { return QV_Gameplay::Instance()->uiElements.objectiveBar->ActiveSelf(); }
};

TEST_F(StoreObjectivesTest, ACountedObjectiveShowsItsProgressThenTheNextStartsAtZero) {
    // A tutorial count of 4 is past the three panels, so the objective bar is up from the start.
    QV_Gameplay* gameplay = StartWith(
        4, 0, {Objective(ObjectiveType::ServeCustomers, 3), Objective(ObjectiveType::OpenStore, 0, "")});
    const std::string text = TranslatedOrEmpty("Key_Obj_Serve_Customers");
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(std::string(gameplay->uiElements.objectiveHeading->text), TranslatedOrEmpty("Key_Objective"));
    // Each round checks the state before its report: 0/3, 1/3, 2/3. The third report completes the
    // objective, so 3/3 is never expected.
    for (int done = 0; done < 3; ++done) {
        SCOPED_TRACE(done);
        EXPECT_EQ(Info(), text + " " + std::to_string(done) + "/3");
        EXPECT_EQ(StoredSave().gameValues.objectivesCount, done);
        EXPECT_EQ(gameplay->CurrentObjective(), ObjectiveType::ServeCustomers);
        gameplay->ObjectiveDone();
    }
    // The next one has no key and no count: its own text, no counter, with the bar's pop.
    EXPECT_EQ(gameplay->CurrentObjective(), ObjectiveType::OpenStore);
    EXPECT_EQ(Info(), "Serve customers");
    EXPECT_EQ(StoredSave().gameValues.objectiveIndex, 1);
    EXPECT_EQ(StoredSave().gameValues.objectivesCount, 0);
    // The bar jumps to 1.1 of its size when an objective begins and is back to normal within half
    // a second.
    EXPECT_NEAR(gameplay->uiElements.objectiveBar->GetTransform().LocalScale().x, 1.1f, 1e-4f);
    StepSeconds(0.5);
    EXPECT_NEAR(gameplay->uiElements.objectiveBar->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    // Done after one; past the end the bar hides and reports change nothing.
    gameplay->ObjectiveDone();
    EXPECT_EQ(gameplay->CurrentObjective(), ObjectiveType::None);
    EXPECT_FALSE(BarShown());
    gameplay->ObjectiveDone();
    // Two is the chain's length. The extra report must not push the stored index further.
    EXPECT_EQ(StoredSave().gameValues.objectiveIndex, 2);
}

TEST_F(StoreObjectivesTest, ProgressStaysInThePlayersLanguage) {
    QV_Gameplay* gameplay = StartWith(4, 0, {Objective(ObjectiveType::ServeCustomers, 3)});
    // Changed after the store has started, so the report has to look the text up again in the new
    // language.
    LanguageManager::Instance()->ChangeLanguage(static_cast<int>(LanguageType::German));
    gameplay->ObjectiveDone();
    const std::string german = TranslatedOrEmpty("Key_Obj_Serve_Customers");
    // Guards the check below: if the German text equalled the English one, the test would pass
    // without any translation.
    ASSERT_NE(german, "Serve customers");
    EXPECT_EQ(Info(), german + " 1/3");
}

TEST_F(StoreObjectivesTest, TheStoresActionsReportOnlyTheObjectiveTheyComplete) {
    // The shipped chain: 1 PickBox, 2 PlaceItems, 3 TrashBox.
    QV_Gameplay* gameplay = StartWith(4, 1);
    ASSERT_EQ(gameplay->CurrentObjective(), ObjectiveType::PickBox);
    QV_DeliveryBox* box = DropCarton(1, {0, 0, 7}, true);
    StepFrames(20);
    // An action of another kind changes nothing.
    gameplay->ObjectiveStatus();
    EXPECT_EQ(gameplay->CurrentObjective(), ObjectiveType::PickBox);
    // From here on the objectives are completed by playing, not by calling ObjectiveDone.
    AimAtObject(box->GetGameObject(), 1.6f);
    TapAim();
    EXPECT_EQ(gameplay->CurrentObjective(), ObjectiveType::PlaceItems);
    StepSeconds(0.6);
    AimAtObject(Piece(2)->blocksList[2]->GetGameObject(), 1.5f);
    // Eight placements move the chain by one step, not by eight.
    for (int i = 0; i < 8; ++i) gameplay->PlaceItem();
    EXPECT_EQ(gameplay->CurrentObjective(), ObjectiveType::TrashBox);
    AimAt("Bin", 1.4f);
    TapButton(*gameplay->uiElements.throwBtn);
    EXPECT_EQ(gameplay->CurrentObjective(), ObjectiveType::SetPrice);
    // Three actions from index 1 end at 4, so none of them reported twice.
    EXPECT_EQ(StoredSave().gameValues.objectiveIndex, 4);
}

TEST_F(StoreObjectivesTest, TheTutorialPanelsComeFirstAndOnlyWithAProfile) {
    struct Case {
        bool profile;
        int tutorialCount;
        int panelShown;  // -1: none
        bool stick;
    };
    // The count is one higher than the panel's index: 1 shows panel 0, 3 shows panel 2. Zero shows
    // none, and neither does the lowest int, from which subtracting one would overflow. Without a
    // profile even a count of 1 shows nothing. The joystick is hidden with the first panel and
    // present with the third.
    for (const Case c : {Case{false, 1, -1, true}, Case{true, 1, 0, false}, Case{true, 3, 2, true},
                         Case{true, 0, -1, true}, Case{true, std::numeric_limits<int>::min(), -1, true}}) {
        SCOPED_TRACE(testing::Message() << c.profile << " " << c.tutorialCount);
        RestartGame();
        SaveData::Instance().ProfileCreated = c.profile;
        SaveData::Instance().gameValues.tutorialCount = c.tutorialCount;
        GameManager::Instance().Initialized = true;
        QV_Gameplay* gameplay = StartStore();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(gameplay->instructionList[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.panelShown)
                << i;
        EXPECT_EQ(gameplay->simpleJoystick->GetGameObject().ActiveSelf(), c.stick);
        // Holds for all cases, since in none of them is the tutorial finished with a profile.
        EXPECT_FALSE(BarShown());
    }
}

TEST_F(StoreObjectivesTest, TheLastTutorialButtonLeadsToTheFirstObjective) {
    QV_Gameplay* gameplay = StartWith(3, 0);
    int started = 0;
    // Added before the tap, while the objective hasn't begun, so no start can be missed.
    gameplay->objectivesList[0].onStart.AddListener([&] { ++started; });
    engine::GameObject& panel = *gameplay->instructionList[2];
    ASSERT_TRUE(panel.ActiveSelf());
    TapButton(*panel.GetComponentInChildren<engine::Button>());
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(StoredSave().gameValues.tutorialCount, 4);
    EXPECT_FALSE(BarShown());
    // The bar appears within 0.55 s of the tap, but onStart comes later, within the next half
    // second, and exactly once.
    StepSeconds(0.55);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Info(), TranslatedOrEmpty("Key_Obj_Wait_Delivery"));
    EXPECT_EQ(started, 0);
    StepSeconds(0.5);
    EXPECT_EQ(started, 1);
}

TEST_F(StoreObjectivesTest, TheLevelRisesOneStepPerCallOnTheExperience) {
    struct Case {
        float progress;
        int levels[2];  // after the start, after one more call
    };
    // Level n ends at 40 × n × (n + 1): 80 for level 1, 240 for level 2. 79 stays at 1, and 80
    // exactly is enough for 2. 250 is past both limits, yet the start gives only level 2 and the
    // next call level 3.
    for (const Case c : {Case{79, {1, 1}}, Case{80, {2, 2}}, Case{250, {2, 3}}}) {
        SCOPED_TRACE(c.progress);
        RestartGame();
        // Emptied for each case, or the level reports of the case before would be counted again.
        std::filesystem::remove_all(engine::ReportLog::Directory());
        // Set up before the store starts, because the start itself can already raise the level and
        // must report it.
        engine::GameObject::Create("Analytics")->AddComponent<AnalyticsService>()->InitializeAnalytics();
        SaveData::Instance().gameValues.storeProgress = c.progress;
        GameManager::Instance().Initialized = true;
        QV_Gameplay* gameplay = StartStore();
        EXPECT_EQ(SaveData::Instance().StoreLevel, c.levels[0]);
        EXPECT_EQ(StoredSave().StoreLevel, c.levels[0]);
        gameplay->UpdateStoreProgress();
        EXPECT_EQ(SaveData::Instance().StoreLevel, c.levels[1]);
        const int level = c.levels[1];
        // The slider covers just the current level: for level 2 it runs from 80 to 240.
        EXPECT_FLOAT_EQ(gameplay->uiElements.levelSlider->MinValue(), 40.0f * (level - 1) * level);
        EXPECT_FLOAT_EQ(gameplay->uiElements.levelSlider->MaxValue(), 40.0f * level * (level + 1));
        const std::string label = gameplay->uiElements.storeLevel->text;
        // Compares only the end of the label, the level in two digits.
        EXPECT_EQ(label.substr(label.size() - 3), " 0" + std::to_string(level));
        // One report per level reached.
        for (int reached = 2; reached <= 3; ++reached) {
            const std::string name = "store_level_updated_" + std::to_string(reached);
            const auto lines = testsupport::ReportLinesNamed("analytics.jsonl", name);
            EXPECT_EQ(
                std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l["kind"] == "event"; }),
                reached <= level ? 1 : 0)
                << name;
        }
    }
}

TEST_F(StoreObjectivesTest, TheShippedChainMeetsTheStoresGates) {
    // Customers come from objective 5 on, furniture moves from 6, the store opens at 7: the
    // chain must reach those steps only after the tutorial that teaches them.
    QV_Gameplay* gameplay = StartStore();
    const std::vector<GameObjectives>& chain = gameplay->objectivesList;
    ASSERT_EQ(chain.size(), 20u);
    EXPECT_EQ(chain[0].objectiveType, ObjectiveType::WaitForDeliver);
    EXPECT_EQ(chain[5].objectiveType, ObjectiveType::UseSlider);
    EXPECT_EQ(chain[6].objectiveType, ObjectiveType::PlaceOrder);
    EXPECT_EQ(chain[7].objectiveType, ObjectiveType::OpenStore);
    EXPECT_EQ(chain[9].totalObjectives, 3);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        // The first six steps are the tutorial; from index 6 on they are plain objectives.
        EXPECT_EQ(chain[i]._Heading, i < 6 ? ObjectiveHeading::Tutorial : ObjectiveHeading::Objective);
        EXPECT_FALSE(TranslatedOrEmpty(chain[i].selectedKey).empty());
    }
}

TEST_F(StoreObjectivesTest, ABoughtSectionsBlockerIsHidden) {
    QV_Gameplay* gameplay = StartStore();
    ASSERT_GE(gameplay->sectionsList.size(), 2u);
    gameplay->UnlockSection(1);
    // -1 and the list's size are just outside the valid range. Both must be ignored and leave the
    // other blockers as they are.
    gameplay->UnlockSection(-1);
    gameplay->UnlockSection(static_cast<int>(gameplay->sectionsList.size()));
    EXPECT_TRUE(gameplay->sectionsList[0]->ActiveSelf());
    EXPECT_FALSE(gameplay->sectionsList[1]->ActiveSelf());
}

TEST_F(StoreObjectivesTest, CountersAtTheEndsOfTheIntRangeStartTheStoreSafely) {
    const int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // None of these is a valid place in the chain: two are negative and one is far past the end.
    // The outer two would also overflow if one were subtracted or added.
    for (const int value : {lowest, -1, highest}) {
        SCOPED_TRACE(value);
        RestartGame();
        GameValues& values = SaveData::Instance().gameValues;
        SaveData::Instance().ProfileCreated = true;
        values.tutorialCount = value;
        values.objectiveIndex = value;
        values.objectivesCount = value;
        // The level limits multiply the level by its successor, which doesn't fit an int at the
        // highest value.
        SaveData::Instance().StoreLevel = value;
        GameManager::Instance().Initialized = true;
        QV_Gameplay* gameplay = StartStore();
        EXPECT_EQ(gameplay->CurrentObjective(), ObjectiveType::None);
        // Both calls work on the counters again after the start, so the extremes have to be
        // handled there as well.
        gameplay->ObjectiveDone();
        gameplay->UpdateStoreProgress();
        EXPECT_FALSE(BarShown());
    }
}

}  // namespace
