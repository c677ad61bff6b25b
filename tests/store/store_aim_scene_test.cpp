/*
 * Points the player's view at objects in the store and checks what the aim does to them. A hit on
 * a QV_RaycastItem arms it, outlines it and shows its prompt; leaving it undoes all three. A tap
 * then reaches the armed target, unless a HUD button lies under the finger. Events are counted
 * through listeners added before the aim moves, so the order of arming and disarming can be
 * compared as well.
 */
#include "localization/language_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/aim/raycast_item.h"
#include "store/checkout/cash_counter.h"
#include "store/controller/gameplay.h"
#include "store/daycycle/store_badge.h"
#include "support/store_driver.h"

namespace {

class StoreAimTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The scene is loaded and stepped for two frames, so its own start has run before the
        // sign's visibility is changed below.
        gameplay = LoadStore();
        ASSERT_NE(gameplay, nullptr);
        StepFrames(2);
        // The sign hides until the store may open.
        gameplay->storeBadge->GetGameObject().SetActive(true);
    }
    static std::string Translated(std::string_view key) { return TranslatedOrEmpty(key); }
    QV_RaycastItem* Target(std::string_view name) {
        engine::GameObject* object = Object(name);
        // Null when the scene has no such object or it is not a target.
        return object ? object->GetComponent<QV_RaycastItem>() : nullptr;
    }
    bool PromptShown() const { return gameplay->uiElements.instructionBar->ActiveSelf(); }
    QV_Gameplay* gameplay = nullptr;
};

TEST_F(StoreAimTest, AimingAtATargetShowsItsPromptAndArmsIt) {
    struct Case {
        const char* object;
        const char* key;
        bool greenDot;
    };
    for (const Case c : {Case{"CashCounter", "Key_Tap_Checkout", true}, Case{"Computer", "Key_Tap_Place_Order", false},
                         Case{"Bin", "Key_Trash_Box", false}, Case{"StoreSign", "Key_Tap_Open_Store", true},
                         Case{"StoreHeader", "Key_Tap_Store_Name", false}, Case{"CashierPlace", "Key_Tap_To_Hire", false}}) {
        SCOPED_TRACE(c.object);
        AimAt(c.object);
        QV_RaycastItem* target = Target(c.object);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(gameplay->detectedItem.Get(), target);
        // Without this, a missing translation could match an empty prompt and the next check would
        // pass for the wrong reason.
        EXPECT_FALSE(Translated(c.key).empty());
        EXPECT_EQ(TextOf("InstructionTxt"), Translated(c.key));
        EXPECT_TRUE(PromptShown());
        EXPECT_EQ(target->isClickable, Clickable::Yes);
        EXPECT_TRUE(target->itemOutline->Enabled());
        EXPECT_EQ(gameplay->uiElements.dotImg->color, c.greenDot ? glm::vec4(0, 1, 0, 1) : glm::vec4(1, 1, 1, 1));
        // Besides checking the disarm, this returns the scene to its neutral state, so the next
        // case starts with nothing aimed at.
        AimAtNothing();
        EXPECT_EQ(target->isClickable, Clickable::No);
        EXPECT_FALSE(target->itemOutline->Enabled());
        EXPECT_FALSE(PromptShown());
        EXPECT_EQ(gameplay->uiElements.dotImg->color, glm::vec4(1, 1, 1, 1));
    }
}

TEST_F(StoreAimTest, AHiredCashierIsAnnouncedButNotArmed) {
    // Set after the scene has started, so the aim must read the flag at the moment it hits the
    // place.
    SaveData::Instance().gameValues.cashierHired = true;
    AimAt("CashierPlace");
    EXPECT_EQ(TextOf("InstructionTxt"), Translated("Key_Already_Hired"));
    EXPECT_EQ(Target("CashierPlace")->isClickable, Clickable::No);
}

TEST_F(StoreAimTest, SweepingDisarmsTheOldTargetBeforeArmingTheNewAndHoldingDoesNotRearm) {
    std::vector<std::string> events;
    QV_RaycastItem* counter = Target("CashCounter");
    QV_RaycastItem* computer = Target("Computer");
    counter->onClickable.AddListener([&] { events.push_back("counter armed"); });
    counter->onNotClickable.AddListener([&] { events.push_back("counter disarmed"); });
    computer->onClickable.AddListener([&] { events.push_back("computer armed"); });
    AimAt("CashCounter");
    // Ten frames on the same target must not add a second "counter armed" to the list.
    StepFrames(10);
    AimAt("Computer");
    EXPECT_EQ(events, (std::vector<std::string>{"counter armed", "counter disarmed", "computer armed"}));
    // Aiming alone does not enter the checkout; the counter was never tapped.
    EXPECT_EQ(gameplay->cashCounter.Get(), nullptr);
}

TEST_F(StoreAimTest, AMissSetsTheForwardDistanceToTheRayLength) {
    AimAt("CashCounter", 2.0f);
    // On a hit the value is the distance to the object, here somewhere near the 2 units the player
    // stands away; on a miss it falls back to the full ray length.
    EXPECT_GT(gameplay->forwardDis, 0.5f);
    EXPECT_LT(gameplay->forwardDis, 2.5f);
    AimAtNothing();
    EXPECT_FLOAT_EQ(gameplay->forwardDis, gameplay->rayLength);
}

TEST_F(StoreAimTest, ATapRaisesOnClickOnlyOnAnArmedTarget) {
    int clicks = 0;
    QV_RaycastItem* counter = Target("CashCounter");
    counter->onClick.AddListener([&] { ++clicks; });
    AimAt("CashCounter");
    TapAim();
    EXPECT_EQ(clicks, 1);
    // Aimed but with aiming off the target stays armed; disarmed it ignores the tap.
    counter->ManageClickable(Clickable::No);
    // With aiming switched off, the ray cannot arm the counter again before the tap.
    gameplay->RaycastStatus(false);
    TapAim();
    EXPECT_EQ(clicks, 0 + 1);
}

TEST_F(StoreAimTest, ATapOnAHudButtonOverAnObjectDoesNotReachTheObject) {
    int clicks = 0;
    int presses = 0;
    QV_RaycastItem* counter = Target("CashCounter");
    counter->onClick.AddListener([&] { ++clicks; });
    engine::Button* store = gameplay->uiElements.storeBtn.Get();
    store->onClick.AddListener([&] { ++presses; });
    AimAt("CashCounter", 1.2f);
    // The counter must be armed here, otherwise zero clicks would prove nothing; the press count
    // in turn shows that the tap did land on the button.
    ASSERT_EQ(counter->isClickable, Clickable::Yes);
    TapButton(*store);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
