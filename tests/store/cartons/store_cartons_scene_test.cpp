/*
 * Drives delivery cartons through a running store: picking up, opening, throwing, binning, gift
 * cartons and cleaning. A carton is dropped on the floor, aimed at and tapped, after which the
 * gameplay object flies it to its hold point and the on-screen buttons act on it. Results are read
 * from the carton, from the gameplay state and from the stored save, where a carton's record is
 * found by its box ID. The pick-up flight takes half a second of game time, so tests that need the
 * carton in hand wait 0.6 s after the tap.
 */
#include "localization/language_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "state/save_data.h"
#include "store/aim/item.h"
#include "store/aim/raycast_item.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "support/store_driver.h"

namespace {

class StoreCartonsTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        gameplay = StartStore();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use
        // gameplay without checking it.
        ASSERT_NE(gameplay, nullptr);
    }
    // A carton on the floor in front of the player, settled.
    QV_DeliveryBox* Lying(int itemID, glm::vec3 at = {0, 0, 7}) {
        QV_DeliveryBox* box = DropCarton(itemID, at);
        StepFrames(20);
        return box;
    }
    void PickUp(QV_DeliveryBox& box) {
        AimAtObject(box.GetGameObject(), 1.6f);
        TapAim();
    }
    // True once the flight has ended and the carton hangs on the hold point. During the flight it
    // is still false, although the game state is already ItemPicked.
    bool Carried(const QV_DeliveryBox& box) const {
        return box.GetTransform().Parent() == gameplay->itemPoint.Get();
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button->GetGameObject().ActiveSelf();
    }
    // The result points into the given save and must not outlive it. Callers that pass
    // StoredSave() directly therefore copy the position or compare with null within the same
    // expression.
    static const DeliverBoxData* Record(const SaveData& save, int boxID) {
        for (const DeliverBoxData& r : save.deliverBoxData)
            if (r.boxID == boxID) return &r;
        return nullptr;
    }
    // The first item point stands for the whole carton, which needs at least one.
    static bool ProductsShown(const QV_DeliveryBox& box) {
        return box.itemPoints.front()->GetGameObject().ActiveSelf();
    }
    QV_Gameplay* gameplay = nullptr;
};

TEST_F(StoreCartonsTest, PickingUpFliesTheCartonToTheHoldPointInGameTime) {
    struct Case {
        float timeScale;
        double expectedSeconds;  // of real time; 0 never arrives
    };
    // The flight lasts 0.5 s of game time: at scale 2 that is 0.5 / 2 = 0.25 real seconds, and at
    // scale 0 game time stands still, so the carton stays where it was.
    for (const Case c : {Case{1, 0.5}, Case{2, 0.25}, Case{0, 0}}) {
        SCOPED_TRACE(c.timeScale);
        QV_DeliveryBox* box = Lying(1, {0, 0, 7});
        PickUp(*box);
        ASSERT_EQ(gameplay->gameState, GameStates::ItemPicked);
        // These effects are due at the tap, not on arrival. The body is kinematic so that gravity
        // does not work against the flight, and the layer keeps aiming rays from hitting the
        // carton in hand.
        EXPECT_TRUE(box->_Rigidbody->IsKinematic());
        EXPECT_EQ(box->GetGameObject().Layer(), engine::Physics::kIgnoreRaycastLayer);
        EXPECT_EQ(box->raycastItem->isClickable, Clickable::No);
        EXPECT_TRUE(gameplay->playerCollider->Enabled());
        EXPECT_TRUE(Shown(gameplay->uiElements.throwBtn));
        EXPECT_TRUE(Shown(gameplay->uiElements.openBtn));
        EXPECT_FALSE(Shown(gameplay->uiElements.closeBtn));
        // Changed after the tap, so that aiming and picking up run at the normal rate in every
        // case; the limit of 1.0 below is twice the longest expected flight.
        engine::Time::SetTimeScale(c.timeScale);
        const glm::vec3 before = box->GetTransform().Position();
        const double start = engine::Time::RealtimeSinceStartup();
        const bool arrived = StepUntil([&] { return Carried(*box); }, 1.0);
        if (c.expectedSeconds > 0) {
            ASSERT_TRUE(arrived);
            EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - start, c.expectedSeconds, 0.05);
            EXPECT_NEAR(glm::distance(box->GetTransform().Position(), gameplay->itemPoint->Position()), 0,
                        1e-4f);
        } else {
            EXPECT_FALSE(arrived);
            EXPECT_NEAR(glm::distance(box->GetTransform().Position(), before), 0, 1e-4f);
        }
        engine::Time::SetTimeScale(1);
        // Throwing frees the player's hands and destroying the carton clears the floor, so the
        // next case can drop and pick up a new one at the same spot.
        TapButton(*gameplay->uiElements.throwBtn);
        engine::Destroy(&box->GetGameObject());
        StepFrames(2);
    }
}

TEST_F(StoreCartonsTest, OpeningShowsTheProductsAtOnceAndClosingHidesThemASecondLater) {
    QV_DeliveryBox* box = Lying(1);
    PickUp(*box);
    StepSeconds(0.6);
    ASSERT_FALSE(ProductsShown(*box));
    TapButton(*gameplay->uiElements.openBtn);
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(ProductsShown(*box));
    EXPECT_EQ(box->boxAnimator->CurrentState(), "OpenBox");
    EXPECT_TRUE(Shown(gameplay->uiElements.closeBtn));
    EXPECT_FALSE(Shown(gameplay->uiElements.openBtn));
    TapButton(*gameplay->uiElements.closeBtn);
    EXPECT_FALSE(box->IsOpen());
    // The two waits bracket the one-second delay: after 0.8 s the products still show, after 0.8 +
    // 0.3 = 1.1 s they are hidden.
    StepSeconds(0.8);
    EXPECT_TRUE(ProductsShown(*box));
    StepSeconds(0.3);
    EXPECT_FALSE(ProductsShown(*box));
    EXPECT_EQ(box->boxAnimator->CurrentState(), "CloseBox");
}

TEST_F(StoreCartonsTest, ACartonRestoredOpenPlaysItsOpenStateFastAndShowsItsProducts) {
    QV_DeliveryBox* box = DropCarton(1, {0, 0, 7});
    box->SetIsOpen(true);
    // Set to 1 first, so that the 5 expected below can only come from BoxSpawned.
    box->boxAnimator->speed = 1;
    box->BoxSpawned(false);
    EXPECT_FLOAT_EQ(box->boxAnimator->speed, 5);
    EXPECT_EQ(box->boxAnimator->CurrentState(), "OpenBox");
    EXPECT_TRUE(ProductsShown(*box));
}

TEST_F(StoreCartonsTest, AThrowDropsTheCartonForwardAndItsRecordFollowsThreeSecondsLater) {
    QV_DeliveryBox* box = Lying(1);
    StepSeconds(2.5);  // past the update that follows its delivery
    PickUp(*box);
    StepSeconds(0.6);
    const glm::vec3 thrownFrom = box->GetTransform().Position();
    TapButton(*gameplay->uiElements.throwBtn);
    EXPECT_EQ(gameplay->gameState, GameStates::Free);
    EXPECT_FALSE(box->_Rigidbody->IsKinematic());
    EXPECT_EQ(box->GetTransform().Parent(), nullptr);
    EXPECT_EQ(engine::Layers::LayerToName(box->GetGameObject().Layer()), "Raycast");
    EXPECT_FALSE(gameplay->deliveryBox);
    EXPECT_FALSE(gameplay->playerCollider->Enabled());
    EXPECT_FALSE(Shown(gameplay->uiElements.throwBtn));
    // The position saved before the throw. It must still be there after 2.8 s and be replaced by
    // 2.8 + 0.4 = 3.2 s, which brackets the three-second delay.
    const glm::vec3 recorded = Record(StoredSave(), box->boxID)->_Position;
    StepSeconds(2.8);
    EXPECT_EQ(Record(StoredSave(), box->boxID)->_Position, recorded);
    StepSeconds(0.4);
    const glm::vec3 landed = Record(StoredSave(), box->boxID)->_Position;
    EXPECT_NE(landed, recorded);
    EXPECT_NEAR(landed.y, 0, 0.1f);
    // Measured on x and z alone, so that the fall from hand height does not count as distance
    // thrown.
    EXPECT_GT(glm::distance(glm::vec2(landed.x, landed.z), glm::vec2(thrownFrom.x, thrownFrom.z)), 1.0f);
}

TEST_F(StoreCartonsTest, AThrowDuringThePickUpFlightIsNotDraggedBack) {
    QV_DeliveryBox* box = Lying(1);
    PickUp(*box);
    TapButton(*gameplay->uiElements.throwBtn);
    // Longer than the 0.5 s flight, so a flight that went on after the throw would have brought
    // the carton back to the hold point by now.
    StepSeconds(1);
    EXPECT_FALSE(Carried(*box));
    EXPECT_GT(glm::distance(box->GetTransform().Position(), gameplay->itemPoint->Position()), 0.5f);
    EXPECT_FALSE(gameplay->IsFlying(box->GetTransform()));
}

TEST_F(StoreCartonsTest, AnEmptyCartonThrownAtTheBinGoesInOneWithProductsIsThrown) {
    struct Case {
        const char* name;
        int itemID;
        bool emptied;
        bool binned;
    };
    for (const Case c :
         {Case{"emptied product carton", 1, true, true}, Case{"furniture carton", 81, false, true},
          Case{"full product carton", 1, false, false}}) {
        SCOPED_TRACE(c.name);
        QV_DeliveryBox* box = Lying(c.itemID, {-2.9f, 0, 3});
        if (c.emptied) {
            // The product objects, the list and the count are separate, so emptying a carton by
            // hand has to change all three.
            for (const auto& item : box->ItemList()) engine::Destroy(&item->GetGameObject());
            box->ItemList().clear();
            box->SetItemCount(0);
        }
        const int id = box->boxID;
        PickUp(*box);
        StepSeconds(0.6);
        AimAt("Bin", 1.4f);
        // The bin has to be the detected item before the button is tapped, otherwise the case
        // would test an ordinary throw.
        ASSERT_EQ(gameplay->detectedItem.Get(), Object("Bin")->GetComponent<QV_RaycastItem>());
        // The raw pointer must not be used once the carton is destroyed; this reference can still
        // be asked whether it is alive.
        const engine::Ref<QV_DeliveryBox> ref(box);
        TapButton(*gameplay->uiElements.throwBtn);
        // The record goes with the tap itself, while the carton object is given another 0.7 s to
        // disappear.
        EXPECT_EQ(Record(StoredSave(), id) == nullptr, c.binned);
        StepSeconds(0.7);
        EXPECT_EQ(ref.IsAlive(), !c.binned);
        const auto& flips = Object("BinLid")->GetComponent<engine::Animator>()->PlayedStates();
        EXPECT_EQ(flips.empty(), !c.binned);
        if (ref) engine::Destroy(ref);
        Object("BinLid")->GetComponent<engine::Animator>()->Play("Flip");
        StepSeconds(1);
        // The last case expects a lid that has played nothing, after two cases that flipped it, so
        // each case gets a new store. The gameplay pointer belongs to the old one and is fetched
        // again.
        RestartGame();
        gameplay = StartStore();
    }
}

TEST_F(StoreCartonsTest, TappingAGiftCartonAsksForItsOfferAndLeavesItArmed) {
    QV_DeliveryBox* box = Lying(1);
    box->giftBox = GiftBox::Yes;
    AimAtObject(box->GetGameObject(), 1.6f);
    // Read before the tap, because a pick-up would move the carton to the ignore-raycast layer and
    // it could no longer be aimed at.
    const int layer = box->GetGameObject().Layer();
    TapAim();
    EXPECT_EQ(gameplay->gameState, GameStates::Free);
    EXPECT_FALSE(Carried(*box));
    EXPECT_EQ(box->raycastItem->isClickable, Clickable::Yes);
    EXPECT_EQ(box->GetGameObject().Layer(), layer);
    EXPECT_EQ(std::string(gameplay->uiElements.instructionTxt->text), TranslatedOrEmpty("Key_Tap_Pick_Item"));
    EXPECT_FALSE(gameplay->uiElements.instructionBar->ActiveSelf());
}

TEST_F(StoreCartonsTest, CleaningRemovesOnlyEmptyProductCartonsLyingInTheStore) {
    auto empty = [](QV_DeliveryBox* box) {
        for (const auto& item : box->ItemList()) engine::Destroy(&item->GetGameObject());
        box->ItemList().clear();
        box->SetItemCount(0);
        return box;
    };
    QV_DeliveryBox* lyingEmpty = empty(DropCarton(1, {-1, 0, 7}));
    QV_DeliveryBox* full = DropCarton(1, {1, 0, 7});
    QV_DeliveryBox* furniture = DropCarton(81, {2.5f, 0, 7});
    // Emptied like the first carton, so being carried is the one thing that keeps it from being
    // cleaned away. It has to settle first, since it is picked up by aiming.
    QV_DeliveryBox* carried = empty(Lying(2, {0, 0, 7}));
    PickUp(*carried);
    StepSeconds(0.6);
    const engine::Ref<QV_DeliveryBox> gone(lyingEmpty);
    const int goneID = lyingEmpty->boxID;
    gameplay->CleanStore();
    EXPECT_EQ(Record(StoredSave(), goneID), nullptr);
    // The raw pointer is still valid here: cleaning marks the carton and drops its record at once,
    // but the object goes during the frames that follow. Until then it is not clickable, so it
    // cannot be picked up.
    EXPECT_TRUE(lyingEmpty->IsBeingRemoved());
    EXPECT_EQ(lyingEmpty->raycastItem->isClickable, Clickable::No);
    StepSeconds(0.3);
    EXPECT_FALSE(gone.IsAlive());
    for (QV_DeliveryBox* kept : {full, furniture, carried}) {
        EXPECT_FALSE(kept->IsBeingRemoved());
        EXPECT_NE(Record(StoredSave(), kept->boxID), nullptr);
    }
    // The delayed update of the removed carton never brings its record back.
    StepSeconds(2.5);
    // At least 0.6 + 0.3 + 2.5 = 3.4 s have passed since the carton was dropped, enough for the
    // update that follows a delivery to have run.
    EXPECT_EQ(Record(StoredSave(), goneID), nullptr);
}

}  // namespace
