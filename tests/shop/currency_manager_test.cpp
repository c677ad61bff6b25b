/*
 * Drives a CurrencyManager frame by frame and checks what an addition leaves behind: the icon it
 * queues, the save it writes and the number it counts up. The fixture builds the display and keeps
 * it in manager_; table tests rebuild it for each case so that the icon index and queue start
 * afresh. Saves are detected by a stored key that the check itself removes, so the order of those
 * checks matters. Coroutines and switches advance as the tests step frames, and the waits are
 * checked just before and just after they should end.
 */
#include "shop/currency_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "support/game_fixture.h"
#include "support/vector_expect.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

class CurrencyManagerTest : public testsupport::GameTest {
protected:
    // The base set-up has to come first, since MakeDisplay uses the game manager and creates an
    // object.
    void SetUp() override {
        GameTest::SetUp();
        MakeDisplay();
    }

    /// A new run with a display of its own.
    void Fresh() {
        // Icons are listed on the current display, so a case has to call AddIcons after this, not
        // before.
        RestartGame();
        MakeDisplay();
    }

    void MakeDisplay() {
        // The save counts as loaded, so only the display's own additions write it.
        GameManager::Instance().Initialized = true;
        manager_ = GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
    }

    /// `count` hidden icons under one holder, listed on the display.
    std::vector<GameObject*> AddIcons(int count) {
        GameObject* holder = GameObject::Create("Holder");
        // Away from the origin, so that an icon's local zero and the world's zero are different
        // points.
        holder->GetTransform().SetPosition({10, 20, 0});
        std::vector<GameObject*> icons;
        for (int i = 0; i < count; ++i) {
            GameObject* icon = GameObject::Create("Coin_" + std::to_string(i), &holder->GetTransform());
            icon->GetTransform().SetLocalPosition({5, 5, 0});
            // Hidden at first, so an active icon shows that an addition picked it.
            icon->SetActive(false);
            // Listed in the order of creation, so icons[i] in the returned list is the display's
            // entry i, named Coin_i.
            manager_->coinsAnim.emplace_back(icon);
            icons.push_back(icon);
        }
        return icons;
    }

    /// Whether the save was written since the last call.
    static bool SavedSinceLastLook() {
        StoredSettings& settings = StoredSettings::Shared();
        const bool saved = settings.HasKey(SaveLoad::saveDataKey);
        // Removing the key re-arms the check, because the next write brings it back. Some tests
        // call this and drop the result to forget earlier writes.
        settings.DeleteKey(SaveLoad::saveDataKey);
        return saved;
    }

    /// The name of the icon the last addition showed, or "" when the queue is empty.
    std::string NewestShown() const {
        // New icons join at the back of the queue; the front is the oldest. A null entry also
        // yields "".
        const auto& queue = manager_->AnimQueue();
        const GameObject* icon = queue.empty() ? nullptr : queue.back().Get();
        return icon ? icon->Name() : "";
    }

    // Not owned: the component belongs to its game object, and MakeDisplay replaces the pointer.
    CurrencyManager* manager_ = nullptr;
};

// The index moves on past missing icons and wraps round. With Coin_1 gone, the additions show 0,
// skip to 2, then wrap to 0 and 2 again.
TEST_F(CurrencyManagerTest, CoinAdditionsShowTheIconsInTurnPassingOverMissingOnes) {
    struct Case {
        const char* name;
        std::vector<int> destroyed;
        std::vector<std::string> shown;  // per addition; "" = none
    };
    const Case cases[] = {
        {"all there", {}, {"Coin_0", "Coin_1", "Coin_2", "Coin_0"}},
        {"middle gone", {1}, {"Coin_0", "Coin_2", "Coin_0", "Coin_2"}},
        {"first gone", {0}, {"Coin_1", "Coin_2", "Coin_1", "Coin_2"}},
        {"all gone", {0, 1, 2}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const std::vector<GameObject*> icons = AddIcons(3);
        for (int i : c.destroyed) Destroy(icons[i]);
        // Gives the destruction a frame to finish before the first addition looks for an icon.
        StepFrames(1);
        std::vector<std::string> shown;
        for (size_t n = 0; n < c.shown.size(); ++n) {
            const size_t before = manager_->AnimQueue().size();
            manager_->AddCurrency(5, CurrencyType::Coins, glm::vec3(0), false);
            // The size has to be compared, because when nothing is added NewestShown would still
            // name the icon before. An icon shown again is queued again: the fourth addition of
            // the first case makes a second entry for Coin_0.
            shown.push_back(manager_->AnimQueue().size() > before ? NewestShown() : "");
            // The save is written even when no icon is left to show.
            EXPECT_TRUE(SavedSinceLastLook());
        }
        EXPECT_EQ(shown, c.shown);
        for (const auto& icon : manager_->AnimQueue()) EXPECT_TRUE(icon->ActiveSelf());
    }
}

TEST_F(CurrencyManagerTest, AShownIconStartsAtItsLocalOriginOrAtTheGivenWorldPoint) {
    const std::vector<GameObject*> icons = AddIcons(2);
    // A zero vector means that no point is given, so the icon moves from (5, 5, 0) to its holder's
    // origin, not to the world's.
    manager_->AddCurrency(1, CurrencyType::Coins, glm::vec3(0), false);
    testsupport::ExpectNear(icons[0]->GetTransform().LocalPosition(), glm::vec3(0), 1e-5f);
    manager_->AddCurrency(1, CurrencyType::Coins, {1, 2, 3}, false);
    testsupport::ExpectNear(icons[1]->GetTransform().Position(), glm::vec3(1, 2, 3), 1e-5f);
    // The amount is replaced by each addition, not summed to 2.
    EXPECT_EQ(manager_->addAmount, 1);
}

TEST_F(CurrencyManagerTest, TheThreeSwitchesStartOneAdditionAFrameCoinsFirstAndTicketsOnlySave) {
    const std::vector<GameObject*> icons = AddIcons(3);
    StepFrames(1);
    // Forgets writes from the set-up, so the checks below see those of the switches alone.
    SavedSinceLastLook();
    SaveData::Instance().GameCurrency = 123;
    manager_->addAmount = 40;
    // With the three set together, each frame handles one and clears it: coins, then golden, then
    // silver tickets.
    manager_->addCoins = manager_->addGoldenTickets = manager_->addSilverTickets = true;

    StepFrames(1);
    EXPECT_TRUE(SavedSinceLastLook());
    EXPECT_FALSE(manager_->addCoins);
    EXPECT_TRUE(manager_->addGoldenTickets);
    EXPECT_TRUE(manager_->addSilverTickets);
    EXPECT_TRUE(icons[0]->ActiveSelf());
    ASSERT_EQ(manager_->AnimQueue().size(), 1u);

    StepFrames(1);
    EXPECT_TRUE(SavedSinceLastLook());
    EXPECT_FALSE(manager_->addGoldenTickets);
    EXPECT_TRUE(manager_->addSilverTickets);

    StepFrames(1);
    EXPECT_TRUE(SavedSinceLastLook());
    EXPECT_FALSE(manager_->addSilverTickets);

    // With the switches off, a further frame writes nothing.
    StepFrames(1);
    EXPECT_FALSE(SavedSinceLastLook());
    // The tickets showed no icon and the save's amounts are as they were.
    EXPECT_EQ(manager_->AnimQueue().size(), 1u);
    // The one coin addition moved the index from 0 to 1; the tickets left it there.
    EXPECT_EQ(manager_->CoinsAnimIndex(), 1);
    EXPECT_FALSE(icons[1]->ActiveSelf());
    EXPECT_EQ(SaveData::Instance().GameCurrency, 123);
    EXPECT_EQ(manager_->addAmount, 40);
}

TEST_F(CurrencyManagerTest, TheSoundsAreEnabledExactlyWhenTheSoundSwitchIsOn) {
    auto* coins = GameObject::Create("CoinsSound")->AddComponent<AudioSource>();
    auto* gold = GameObject::Create("GoldSound")->AddComponent<AudioSource>();
    manager_->coinsSound = coins;
    manager_->goldSound = gold;
    // Off comes first, so the second pass has to enable sources that the first one disabled.
    for (bool sound : {false, true}) {
        SCOPED_TRACE(sound);
        SaveData::Instance().isSound = sound;
        // A silver ticket is enough to update both sources, whatever sound each stands for.
        manager_->AddCurrency(1, CurrencyType::SilverTicket, glm::vec3(0), false);
        EXPECT_EQ(coins->Enabled(), sound);
        EXPECT_EQ(gold->Enabled(), sound);
    }
}

TEST_F(CurrencyManagerTest, CountingUpStepsByTheQuotientThenAddsTheRemainderOnTheRealClock) {
    struct Case {
        int amount;
        int iterations;
        std::vector<int> shown;  // texts in the order they appear, from 100
    };
    // 25 in 10 has quotient 2 and remainder 5: ten steps reach 120, then the rest gives 125. 7 in
    // 10 has quotient 0 and counts by ones instead, as does a count of 0 iterations, where there
    // is nothing to divide by. An amount of 0 shows the start value once.
    const Case cases[] = {
        {25, 10, {102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 125}},
        {7, 10, {101, 102, 103, 104, 105, 106, 107}},
        {7, 0, {101, 102, 103, 104, 105, 106, 107}},
        {0, 10, {100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " in " << c.iterations);
        Fresh();
        // Real time: a paused game does not hold the count.
        Time::SetTimeScale(0);
        auto* text = GameObject::Create("Number")->AddComponent<Text>();
        manager_->addAmount = c.amount;
        manager_->doIterations = c.iterations;
        manager_->startDelay = 0.5f;
        manager_->perIterationDelay = 0.25f;
        manager_->StartRoutine(CurrencyManager::CurrencyAddition(manager_, 100, text, nullptr, false));
        EXPECT_EQ(text->text, "");
        std::vector<int> shown;
        double firstAt = -1;
        const double start = Time::RealtimeSinceStartup();
        // Six seconds at 60 frames a second; the longest case needs about 0.5 + 10 * 0.25 = 3.
        for (int frame = 0; frame < 60 * 6; ++frame) {
            StepFrames(1);
            const std::string& now = text->text.Get();
            // Records a text when it changes, skipping the empty one before the start delay and
            // the frames that repeat a number.
            if (now.empty() || (!shown.empty() && std::to_string(shown.back()) == now)) continue;
            if (shown.empty()) firstAt = Time::RealtimeSinceStartup() - start;
            shown.push_back(std::stoi(now));
        }
        EXPECT_EQ(shown, c.shown);
        // Allows one and a half frames, as the text can change only on a frame. If no text
        // appeared, firstAt is still -1 and this fails.
        EXPECT_NEAR(firstAt, 0.5, 1.5 / 60);
    }
}

TEST_F(CurrencyManagerTest, ACountUpPutsTheOldestShownIconAwayAfterItsPause) {
    const std::vector<GameObject*> icons = AddIcons(3);
    manager_->AddCurrency(2, CurrencyType::Coins, glm::vec3(0), false);
    manager_->AddCurrency(2, CurrencyType::Coins, glm::vec3(0), false);
    manager_->perIterationDelay = 0.1f;
    auto* text = GameObject::Create("Number")->AddComponent<Text>();
    manager_->StartRoutine(CurrencyManager::CurrencyAddition(manager_, 0, text, nullptr, true));
    // The first number is there as soon as the routine starts, before a frame is stepped.
    EXPECT_EQ(text->text, "1");
    StepSeconds(0.25);
    EXPECT_EQ(text->text, "2");
    // The oldest icon leaves the queue once the count ends but stays visible through a pause: it
    // is still active 1.25 s after the start and hidden by 1.5 s. One count-up puts away one icon,
    // so Coin_1 remains.
    ASSERT_EQ(manager_->AnimQueue().size(), 1u);
    EXPECT_EQ(NewestShown(), "Coin_1");
    StepSeconds(1.0);
    EXPECT_TRUE(icons[0]->ActiveSelf());
    StepSeconds(0.25);
    EXPECT_FALSE(icons[0]->ActiveSelf());
    EXPECT_TRUE(icons[1]->ActiveSelf());
}

TEST_F(CurrencyManagerTest, TheEditorOperations) {
    GameObject* panel = GameObject::Create("Panel");
    manager_->ManageStore(true);  // no panel set: nothing happens
    manager_->storePanel = panel;
    manager_->ManageStore(false);
    EXPECT_FALSE(panel->ActiveSelf());
    manager_->ManageStore(true);
    EXPECT_TRUE(panel->ActiveSelf());

    SavedSinceLastLook();
    manager_->ManageCurrency(CurrencyType::GoldenTicket, 3);
    EXPECT_TRUE(SavedSinceLastLook());

    int calls = 0;
    manager_->CheckRewardedVideo([&calls] { ++calls; });
    manager_->OnRewardedVideoComplete([&calls] { ++calls; });
    manager_->CheckRewardedVideo(nullptr);
    // Both callbacks have run by now without a frame being stepped, and the null one was accepted.
    EXPECT_EQ(calls, 2);

    // Game time: a doubled time scale halves the wait.
    Time::SetTimeScale(2);
    manager_->StartRoutine(CurrencyManager::ManageObject(panel, 1.0f, false));
    // One second of game time lasts 0.5 s here, so the checks at 0.45 s and 0.55 s enclose the
    // moment of hiding.
    StepSeconds(0.45);
    EXPECT_TRUE(panel->ActiveSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(panel->ActiveSelf());
    GameObject* gone = GameObject::Create("Gone");
    manager_->StartRoutine(CurrencyManager::ManageObject(gone, 0.1f, true));
    // The object goes while the routine still waits for it; stepping past the end of the wait must
    // not fail.
    Destroy(gone);
    StepSeconds(0.3);
}

TEST_F(CurrencyManagerTest, TheFirstDisplayIsTheRegisteredOne) {
    EXPECT_EQ(CurrencyManager::Instance(), manager_);
    GameObject::Create("Second")->AddComponent<CurrencyManager>();
    EXPECT_EQ(CurrencyManager::Instance(), manager_);
    Destroy(&manager_->GetGameObject());
    StepFrames(1);
    // The second display still exists but does not take over the registration.
    EXPECT_EQ(CurrencyManager::Instance(), nullptr);
}

}  // namespace
