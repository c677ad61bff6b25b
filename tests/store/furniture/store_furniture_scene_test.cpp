/*
 * Plays the moving of store furniture through simulated aim, presses and frames: a piece is
 * selected by looking at it, picked up by a long press, carried as a tinted preview and put down
 * with a button. The fixture fills the save before it starts the store, then keeps pointers to the
 * controller and to both pieces; a test that restarts the game must call Begin again to refresh
 * them. Most checks compare the controller's state, the piece's physics and materials, and the
 * save as stored, because a move has to leave all of them in agreement.
 */
#include "localization/language_manager.h"
#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation_rebuild.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "state/catalogue.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/aim/raycast_item.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"
#include "store/player/third_person_camera.h"
#include "store/stocking/shelf_block.h"
#include "support/store_driver.h"
#include "support/vector_expect.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using testsupport::ExpectNear;

// These are kinds of piece, as Piece looks them up, not record ids. The two run opposite ways
// here: the shelf is kind 2 with record id 1, the rack kind 1 with record id 2.
constexpr int kVegetableRack = 1;
constexpr int kShelfLarge = 2;
// The item whose carton unpacks into a large shelf.
constexpr int kShelfLargeItem = 81;
// Compared exactly with the preview material's main colour, so the low alpha has to match as well
// as the hue.
constexpr glm::vec4 kGreen{0, 1, 0, 0.01f};
constexpr glm::vec4 kRed{1, 0, 0, 0.01f};
// Clear floor in the store's back half, and the side the player looks at it from.
constexpr glm::vec3 kClearFloor{-2, 0, 12};
constexpr glm::vec3 kFromEast{1, 0, 0};

// The store with its two pieces at their first spots, the shelf's lowest block holding five
// products, and the objectives far enough on for furniture to be moved.
class StoreFurnitureTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Begin();
    }
    // Starts (or, after RestartGame, starts again) the store from the prepared save.
    void Begin() {
        SaveData& save = SaveData::Instance();
        // The records must be in the save before StartStore, so that the store comes up with these
        // pieces. Each inner pair is a slot's item count and item id: {5, 1} is five of item 1.
        // The shelf has four slots, the rack two.
        save.containerData = {
            FurnitureRecord(1, ShelfType::Shelf_Large, {-3.5f, 0, 9}, 90, {{5, 1}, {0, 0}, {0, 0}, {0, 0}}),
            FurnitureRecord(2, ShelfType::Vegetable_Rack, {1.5f, 0, 9}, 270, {{0, 0}, {0, 0}})};
        GameManager::Instance().Initialized = true;
        gameplay = StartStore();
        // A failed assertion only leaves Begin, but when SetUp made the call, the test framework
        // then skips the test body too.
        ASSERT_NE(gameplay, nullptr);
        // Six is the lowest index the tests use at which looking at a piece selects it; at five
        // the same look selects nothing.
        save.gameValues.objectiveIndex = 6;
        shelf = Piece(kShelfLarge);
        rack = Piece(kVegetableRack);
        ASSERT_NE(shelf, nullptr);
        ASSERT_NE(rack, nullptr);
    }

    // Looks at the piece's body from the store's middle: the second ray finds it.
    void Select(const QV_ItemsContainer& piece) { AimAtObject(piece.GetGameObject()); }
    // Looks at a floor point from 2.5 m on the `from` side and runs frames until a physics
    // step has seen the carried piece there.
    void AimAtFloor(glm::vec3 point, glm::vec3 from = kFromEast) {
        // The second argument is where the player looks from. For kClearFloor seen from the east
        // that is (0.5, 0, 12). The distance is 2.5 m only if `from` has length one.
        AimAtPoint(point, point + 2.5f * from);
        StepFrames(3);
    }
    void LookAtBareFloor() { AimAtPoint({-1, 0, 6}, {0, 0, 9}); }
    // Checks the text as well as the bar, since a visible bar could be showing some other prompt.
    bool MovePromptShown() const {
        return gameplay->uiElements.instructionBar->ActiveSelf() &&
               TextOf("InstructionTxt") == TranslatedOrEmpty("Key_Move_Furniture");
    }
    bool FillShown() const { return gameplay->uiElements.adjustmentFill->GetGameObject().ActiveSelf(); }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button->GetGameObject().ActiveSelf();
    }
    static glm::vec2 ScreenCentre() {
        return {engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    }
    // The piece's heading in whole degrees, 0 to 359.
    static int Heading(const QV_ItemsContainer& piece) {
        // Rounding can give 360 and an angle can be negative. Taking the remainder, adding 360 and
        // taking it again folds both into range: 360 becomes 0, -90 becomes 270.
        const int degrees = static_cast<int>(std::lround(piece.GetTransform().LocalEulerAngles().y));
        return (degrees % 360 + 360) % 360;
    }
    // The lists hold pointers, so two equal lists mean that each renderer has the very same
    // material object, not one that merely looks alike. The renderers are found through the game
    // object and not through meshRenderers, so the result stays useful when a test empties that
    // list.
    static std::vector<std::shared_ptr<engine::Material>> MaterialsOf(const QV_ItemsContainer& piece) {
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (const engine::MeshRenderer* renderer :
             piece.GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
            materials.push_back(renderer->SharedMaterial());
        return materials;
    }
    // The piece stands as a solid, untinted part of the store.
    static void ExpectSolid(const QV_ItemsContainer& piece,
                            const std::vector<std::shared_ptr<engine::Material>>& ownMaterials) {
        // The caller has to collect ownMaterials before the pick-up, or take them from
        // cachedMaterials, because during the carry the renderers show the preview material
        // instead.
        EXPECT_EQ(MaterialsOf(piece), ownMaterials);
        EXPECT_EQ(piece.GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_FALSE(piece.myCollider->isTrigger);
        EXPECT_FALSE(piece.IsShiting());
    }
    // Leaves out the place button and the red zone on purpose: those depend on where the piece is
    // held, while everything checked here holds for the whole carry. The body must be kinematic
    // and the collider a trigger, so the preview reports overlaps without being pushed or pushing.
    void ExpectCarrying(const QV_ItemsContainer& piece) const {
        EXPECT_EQ(gameplay->gameState, GameStates::AdjustFurniture);
        EXPECT_EQ(gameplay->itemContainer.Get(), &piece);
        const engine::Rigidbody* body = piece.GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_TRUE(piece.myCollider->isTrigger);
        EXPECT_TRUE(piece.IsShiting());
        EXPECT_TRUE(Shown(gameplay->uiElements.rotLeftBtn));
        EXPECT_TRUE(Shown(gameplay->uiElements.rotRightBtn));
    }
    void ExpectButtonsHidden() const {
        EXPECT_FALSE(Shown(gameplay->uiElements.placeBtn));
        EXPECT_FALSE(Shown(gameplay->uiElements.rotLeftBtn));
        EXPECT_FALSE(Shown(gameplay->uiElements.rotRightBtn));
    }

    // Set by Begin and not owned here; the store's objects own themselves through the scene.
    QV_Gameplay* gameplay = nullptr;
    QV_ItemsContainer* shelf = nullptr;
    QV_ItemsContainer* rack = nullptr;
};

// [SECTION] Selecting and the long press

TEST_F(StoreFurnitureTest, TheSecondRaySelectsAPieceOnlyWhenFreeAndPastTheFifthObjective) {
    struct Case {
        const char* name;
        int objectiveIndex;
        bool carryingCarton;
        bool selected;
    };
    // The carton case goes last: the carton stays in the player's hands.
    for (const Case c :
         {Case{"free, objective 6", 6, false, true}, Case{"free, objective 5", 5, false, false},
          Case{"carrying a carton", 6, true, false}}) {
        SCOPED_TRACE(c.name);
        // Changed in the running store, without a restart, so the selection has to follow the
        // current index and not the one the store started with.
        SaveData::Instance().gameValues.objectiveIndex = c.objectiveIndex;
        if (c.carryingCarton) {
            ASSERT_TRUE(PickUpCarton(*DropCarton(1, {0, 0, 7})));
            ASSERT_EQ(gameplay->gameState, GameStates::ItemPicked);
        }
        Select(*shelf);
        EXPECT_EQ(gameplay->itemContainer.Get() == shelf, c.selected);
        EXPECT_EQ(MovePromptShown(), c.selected);
        // Looking away after each case clears the selection, so a shelf left over from one case
        // can't pass for a selection in the next.
        LookAtBareFloor();
        EXPECT_EQ(gameplay->itemContainer.Get(), nullptr);
        EXPECT_FALSE(MovePromptShown());
    }
}

TEST_F(StoreFurnitureTest, LookingAwayFromTheSelectedPieceDropsItAndStopsAPressOnIt) {
    Select(*shelf);
    ASSERT_EQ(gameplay->itemContainer.Get(), shelf);
    // One second is half of the press a pick-up needs: the fill is up, but the piece still stands.
    Press();
    Hold(1);
    ASSERT_TRUE(FillShown());
    // Bare floor: the first ray meets nothing new, only the second ray loses the shelf.
    LookAtBareFloor();
    EXPECT_EQ(gameplay->itemContainer.Get(), nullptr);
    EXPECT_FALSE(MovePromptShown());
    EXPECT_FALSE(shelf->itemOutline->Enabled());
    EXPECT_FALSE(FillShown());
    // Together with the first second this makes 2.5 s, enough for a pick-up if the press still
    // counted after the look moved away.
    Hold(1.5);
    Release();
    EXPECT_EQ(gameplay->gameState, GameStates::Free);
    // The rack seen from the store's middle, where the first ray finds no new target either.
    AimAtObject(rack->GetGameObject());
    EXPECT_EQ(gameplay->itemContainer.Get(), rack);
    EXPECT_TRUE(MovePromptShown());
    // The broken press must leave nothing behind: a new one on another piece works from the start.
    PickUpPiece(*rack);
    ExpectCarrying(*rack);
}

TEST_F(StoreFurnitureTest, ALongPressOfTwoGameSecondsPicksThePieceUpAsAGreenPreview) {
    for (const float timeScale : {1.0f, 2.0f}) {
        SCOPED_TRACE(timeScale);
        if (timeScale != 1) {
            // The first round leaves the shelf being carried, so the second needs a new store and
            // new pointers.
            RestartGame();
            Begin();
        }
        engine::Time::SetTimeScale(timeScale);
        // A little off its quarter turn: the pick-up snaps it.
        shelf->GetTransform().SetLocalEulerAngles({0, 83, 0});
        Select(*shelf);
        ASSERT_EQ(gameplay->itemContainer.Get(), shelf);
        Press();
        // Hold counts real seconds, hence the division. At scale 2, 0.95 real seconds are 1.9 game
        // seconds, which fill 1.9 / 2 = 0.95 of the ring; the later 0.1 real seconds bring the
        // total to 2.1 and pass the limit.
        Hold(1.9 / timeScale);
        EXPECT_EQ(gameplay->gameState, GameStates::Free);
        EXPECT_TRUE(FillShown());
        EXPECT_NEAR(gameplay->uiElements.adjustmentFill->FillAmount(), 0.95f, 0.02f);
        EXPECT_EQ(shelf->GetComponent<engine::Rigidbody>(), nullptr);
        Hold(0.2 / timeScale);

        ExpectCarrying(*shelf);
        EXPECT_FALSE(FillShown());
        // 83 is past 80, the angle from which ExactAngle gives 90.
        EXPECT_EQ(Heading(*shelf), 90);
        // The pick-up tilts the view down, so that it meets the floor in front of the player and
        // the piece has a place to stand.
        EXPECT_FLOAT_EQ(gameplay->_ThirdPersonCamera->pitch, 22);
        EXPECT_TRUE(Shown(gameplay->uiElements.placeBtn));
        EXPECT_FALSE(shelf->redZone);
        ASSERT_NE(shelf->runtimeMaterial, nullptr);
        EXPECT_EQ(shelf->runtimeMaterial->GetColor(engine::Material::kMainColorProperty), kGreen);
        // All listed renderers share one material, so a single colour change tints the whole
        // piece.
        for (const auto& renderer : shelf->meshRenderers)
            EXPECT_EQ(renderer->SharedMaterial(), shelf->runtimeMaterial);
        Release();
        // Letting go of the press doesn't put the piece down; the carry goes on until the place
        // button is tapped.
        StepFrames(5);
        EXPECT_EQ(gameplay->gameState, GameStates::AdjustFurniture);
        EXPECT_FALSE(shelf->redZone);
    }
}

TEST_F(StoreFurnitureTest, AShortPressAPressBesideThePieceAndARightButtonPressDoNothing) {
    Select(*shelf);
    ASSERT_EQ(gameplay->itemContainer.Get(), shelf);
    const engine::Camera* camera = engine::Camera::Main();
    // A metre and a half beyond the shelf's end, seen past its side.
    const glm::vec3 beside = shelf->GetTransform().Position() + glm::vec3(0, 1, 2.5f);
    // Worked out once, because no case below turns the camera.
    const glm::vec2 besidePoint = glm::vec2(camera->WorldToScreenPoint(beside));
    struct Case {
        const char* name;
        glm::vec2 point;
        bool secondary;
        double heldSeconds;
        bool fillShown;
    };
    // Only the first case is a valid press that is too short. The other two are held for 2.5 s,
    // long enough to pick the shelf up if the point or the button were accepted.
    for (const Case c : {Case{"released after 1.5 s", ScreenCentre(), false, 1.5, true},
                         Case{"beside the piece", besidePoint, false, 2.5, false},
                         Case{"right button", ScreenCentre(), true, 2.5, false}}) {
        SCOPED_TRACE(c.name);
        engine::Input::QueuePointerDown(c.point, 0, c.secondary);
        StepFrames(1);
        Hold(c.heldSeconds);
        EXPECT_EQ(FillShown(), c.fillShown);
        engine::Input::QueuePointerUp(c.point, 0);
        StepFrames(1);
        EXPECT_FALSE(FillShown());
        // Waits past the two-second limit with nothing pressed, to show that the count doesn't run
        // on after the release.
        Hold(2.5);
        EXPECT_EQ(gameplay->gameState, GameStates::Free);
        EXPECT_EQ(shelf->GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_FALSE(shelf->myCollider->isTrigger);
        // The view never left the shelf, so a failed press must not cost the selection.
        EXPECT_EQ(gameplay->itemContainer.Get(), shelf);
    }
}

TEST_F(StoreFurnitureTest, ALeftPressIsTakenWhileTheRightButtonLooksAround) {
    Select(*shelf);
    // The look drag comes first and ends halfway through the press.
    engine::Input::QueuePointerDown(ScreenCentre(), 1, true);
    StepFrames(1);
    // Pointer 0 is the left press and pointer 1 the look drag; the two ids keep them apart while
    // both are down.
    engine::Input::QueuePointerDown(ScreenCentre(), 0);
    StepFrames(1);
    Hold(1);
    EXPECT_TRUE(FillShown());
    engine::Input::QueuePointerUp(ScreenCentre(), 1);
    StepFrames(1);
    EXPECT_TRUE(FillShown());
    // With the second held before, this passes two seconds counted from the left press. If lifting
    // pointer 1 restarted the count, only about 1.1 s would have gathered and the shelf would
    // still stand.
    Hold(1.1);
    ExpectCarrying(*shelf);
}

TEST(StoreFurnitureAngleTest, ExactAngleSnapsToQuarterTurnsFromTenDegreesBefore) {
    // The positive cases fit adding ten and going down to the nearest quarter turn: 79 makes 89
    // and gives 0, 80 makes 90 and gives 90, 439 makes 449 and gives 360. A full turn comes out as
    // 360, not 0. The negative and non-finite angles give 0.
    struct Case {
        float angle;
        int snapped;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c :
         {Case{79, 0}, Case{80, 90}, Case{85, 90}, Case{169, 90}, Case{170, 180}, Case{350, 360},
          Case{439, 360}, Case{-5, 0}, Case{-95, 0}, Case{inf, 0}, Case{-inf, 0}, Case{nan, 0}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(QV_Gameplay::ExactAngle(c.angle), c.snapped);
    }
}

// [SECTION] Carrying

TEST_F(StoreFurnitureTest, TheRotateButtonsTurnTheCarriedPieceByQuarterTurns) {
    PickUpPiece(*shelf);
    ASSERT_EQ(Heading(*shelf), 90);
    struct Step {
        bool right;
        int heading;
    };
    // Four turns right come back to the first heading; a left turn from 0 is 270.
    for (const Step s : {Step{true, 180}, Step{true, 270}, Step{true, 0}, Step{true, 90}, Step{false, 0},
                         Step{false, 270}, Step{true, 0}}) {
        SCOPED_TRACE(s.heading);
        // Each tap builds on the heading the last one left, so the steps must stay in this order.
        TapButton(*(s.right ? gameplay->uiElements.rotRightBtn : gameplay->uiElements.rotLeftBtn));
        EXPECT_EQ(Heading(*shelf), s.heading);
        // Turning must stay about the vertical axis; a tilt gathered over several turns would lift
        // one side of the piece off the floor.
        const glm::vec3 euler = shelf->GetTransform().LocalEulerAngles();
        EXPECT_NEAR(euler.x, 0, 1e-3f);
        EXPECT_NEAR(euler.z, 0, 1e-3f);
    }
}

TEST_F(StoreFurnitureTest, TheCarriedPieceStandsWhereTheViewMeetsTheFloor) {
    PickUpPiece(*shelf);
    // The view tilted down to 22 degrees meets the floor within the ray's length.
    const engine::Transform& anchor = *gameplay->furniturePoint;
    EXPECT_LT(gameplay->forwardDis, gameplay->rayLength);
    // forwardDis is the part of the ray left over beyond the floor, not the distance to it. The
    // piece therefore stands rayLength - forwardDis along the view from the anchor.
    ExpectNear(shelf->GetTransform().Position(),
               anchor.Position() + anchor.Forward() * (gameplay->rayLength - gameplay->forwardDis));
    EXPECT_NEAR(shelf->GetTransform().Position().y, 0, 1e-3f);
    for (const glm::vec3 point :
         {glm::vec3(-2, 0, 6), kClearFloor, glm::vec3(3, 0, 5), glm::vec3(-5, 0, 11)}) {
        SCOPED_TRACE(point.x);
        // The direction runs from the point towards the store's middle at (0, 0, 9), which keeps
        // the player indoors even for points near a wall.
        AimAtFloor(point, glm::normalize(glm::vec3(0, 0, 9) - point));
        ExpectNear(shelf->GetTransform().Position(), point);
    }
}

TEST_F(StoreFurnitureTest, ThePreviewIsGreenOnlyOnClearStoreFloor) {
    PickUpPiece(*shelf);
    struct Step {
        const char* name;
        // Not used by the step held in the air, which aims at nothing.
        glm::vec3 floorPoint;
        bool inTheAir;
        bool green;
    };
    const glm::vec3 rackSpot = rack->GetTransform().Position();
    // Each bad spot sits between two good ones, so both changes are tested: turning red on arrival
    // and turning green again on leaving. An overlap that was counted in but never out would show
    // at the next clear floor.
    for (const Step s :
         {Step{"clear floor", kClearFloor, false, true},
          Step{"against the left wall", {-6.9f, 0, 12}, false, false},
          Step{"back on clear floor", kClearFloor, false, true}, Step{"on the rack", rackSpot, false, false},
          Step{"clear floor again", kClearFloor, false, true}, Step{"held in the air", {}, true, false},
          Step{"down again", kClearFloor, false, true}}) {
        SCOPED_TRACE(s.name);
        if (s.inTheAir) {
            AimAtNothing();
            StepFrames(3);
        } else {
            AimAtFloor(s.floorPoint);
        }
        // The flag, the button and the tint must change together; a place button shown over a red
        // preview would let the piece be put down inside a wall.
        EXPECT_EQ(shelf->redZone, !s.green);
        EXPECT_EQ(Shown(gameplay->uiElements.placeBtn), s.green);
        EXPECT_EQ(shelf->runtimeMaterial->GetColor(engine::Material::kMainColorProperty),
                  s.green ? kGreen : kRed);
    }
}

// [SECTION] Placing

TEST_F(StoreFurnitureTest, PlacingAMovedPieceUpdatesOnlyItsOwnRecordAndEndsThePreview) {
    const std::vector<std::shared_ptr<engine::Material>> ownMaterials = MaterialsOf(*shelf);
    // Taken before the pick-up, to compare the rack's record with later.
    const SaveData before = StoredSave();
    PickUpPiece(*shelf);
    AimAtFloor(kClearFloor);
    // Turns the shelf from 90 to 180, the heading its record must hold after placing.
    TapButton(*gameplay->uiElements.rotRightBtn);
    // The turn changes what the shelf covers, so a physics step has to see it before the red zone
    // means anything.
    StepFrames(3);
    ASSERT_FALSE(shelf->redZone);
    // Compared as a difference, since starting the store may already have asked for rebuilds.
    // Placing has to add exactly one.
    const int rebuilds = engine::NavigationRebuild::RequestCount();
    TapButton(*gameplay->uiElements.placeBtn);

    EXPECT_EQ(gameplay->gameState, GameStates::Free);
    EXPECT_EQ(engine::NavigationRebuild::RequestCount(), rebuilds + 1);
    ExpectButtonsHidden();
    ExpectSolid(*shelf, ownMaterials);
    ExpectNear(shelf->GetTransform().Position(), kClearFloor);
    EXPECT_EQ(shelf->_ID, 1);
    // The stock travels with the shelf: its five products are still on the block, and the stored
    // slots below say the same.
    EXPECT_EQ(shelf->blocksList[0]->ItemList().size(), 5u);
    const SaveData stored = StoredSave();
    ASSERT_EQ(stored.containerData.size(), 2u);
    const ItemContainerData& moved = stored.containerData[0];
    EXPECT_EQ(moved.containerID, 1);
    ExpectNear(moved._Position, kClearFloor);
    EXPECT_NEAR(moved._Rotation.y, 180, 1e-3f);
    ASSERT_EQ(moved.slotsList.size(), 4u);
    EXPECT_EQ(moved.slotsList[0].itemsCount, 5);
    EXPECT_EQ(moved.slotsList[0].itemID, 1);
    const ItemContainerData& other = stored.containerData[1];
    // The rack was not touched, so its record must equal the one read before the move.
    ExpectNear(other._Position, before.containerData[1]._Position);
    EXPECT_EQ(other._Rotation, before.containerData[1]._Rotation);
    // The preview's overlaps are over: nothing turns it red or green any more.
    AimAtFloor({-6.9f, 0, 12});
    EXPECT_EQ(MaterialsOf(*shelf), ownMaterials);
    ExpectNear(shelf->GetTransform().Position(), kClearFloor);
}

TEST_F(StoreFurnitureTest, PlacingAnUnpackedPieceReplacesItsCartonsRecordWithAFurnitureRecord) {
    QV_DeliveryBox* box = DropCarton(kShelfLargeItem, {-1, 0, 6});
    ASSERT_NE(box, nullptr);
    // Copied now, because the carton is gone by the end of the test while its id is still needed
    // to search the stored records.
    const int boxID = box->boxID;
    ASSERT_TRUE(PickUpCarton(*box));
    ASSERT_EQ(gameplay->gameState, GameStates::ItemPicked);
    // Opening a furniture carton leads straight into the carry: the new piece replaces the carton
    // in the player's hands without a long press.
    TapButton(*gameplay->uiElements.openBtn);
    QV_ItemsContainer* piece = gameplay->itemContainer.Get();
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece, shelf);
    EXPECT_EQ(piece->shelfType, ShelfType::Shelf_Large);
    ExpectCarrying(*piece);
    AimAtFloor(kClearFloor);
    ASSERT_FALSE(piece->redZone);
    // Every renderer of a new piece shows the preview; each gets its own material back.
    const std::vector<std::shared_ptr<engine::Material>> ownMaterials = piece->cachedMaterials;
    ASSERT_EQ(ownMaterials.size(), MaterialsOf(*piece).size());
    const int rebuilds = engine::NavigationRebuild::RequestCount();
    TapButton(*gameplay->uiElements.placeBtn);

    EXPECT_EQ(gameplay->gameState, GameStates::Free);
    EXPECT_EQ(engine::NavigationRebuild::RequestCount(), rebuilds + 1);
    ExpectButtonsHidden();
    ExpectSolid(*piece, ownMaterials);
    // After placing, the piece no longer refers to a carton.
    EXPECT_EQ(piece->BoxID(), -1);
    // Ids 1 and 2 belong to the starting pieces, so the new one gets 3.
    EXPECT_EQ(piece->_ID, 3);
    const SaveData stored = StoredSave();
    // The carton's record must go in the same save that gains the furniture record; with both
    // kept, the next start would have the carton and the shelf.
    for (const DeliverBoxData& carton : stored.deliverBoxData) EXPECT_NE(carton.boxID, boxID);
    ASSERT_EQ(stored.containerData.size(), 3u);
    const ItemContainerData& added = stored.containerData[2];
    EXPECT_EQ(added.containerID, 3);
    EXPECT_EQ(added.containerType, kShelfLarge);
    ExpectNear(added._Position, kClearFloor);
    // One stored slot per block, all empty, since a new shelf comes without stock.
    EXPECT_EQ(added.slotsList.size(), piece->blocksList.size());
    EXPECT_EQ(added.slotsList.size(), 4u);
    for (const ContainerSlot& slot : added.slotsList) {
        EXPECT_EQ(slot.itemsCount, 0);
        EXPECT_EQ(slot.itemID, 0);
    }
    // Gives the opened carton's object time to disappear.
    StepSeconds(0.5);
    EXPECT_TRUE(engine::FindObjectsOfType<QV_DeliveryBox>().empty());
}

TEST_F(StoreFurnitureTest, AFurnitureCartonOfAnUnknownPieceOpensToNothingAndKeepsItsRecord) {
    QV_DeliveryBox* box = DropCarton(kShelfLargeItem, {-1, 0, 6});
    ASSERT_NE(box, nullptr);
    // Changed on the dropped carton, which therefore still opens as furniture but asks for a piece
    // that doesn't exist.
    box->itemID = 99;
    const int boxID = box->boxID;
    ASSERT_TRUE(PickUpCarton(*box));
    ASSERT_EQ(gameplay->gameState, GameStates::ItemPicked);
    TapButton(*gameplay->uiElements.openBtn);
    // The player must end up free, not stuck in a carry with no piece in it.
    EXPECT_EQ(gameplay->gameState, GameStates::Free);
    EXPECT_FALSE(Shown(gameplay->uiElements.rotLeftBtn));
    EXPECT_FALSE(Shown(gameplay->uiElements.rotRightBtn));
    EXPECT_TRUE(LogContains("no furniture piece"));
    EXPECT_EQ(gameplay->itemsContainers.size(), 2u);
    // As long as the unpacking test waits for its carton to disappear, so a late removal of the
    // record would show here too.
    StepSeconds(0.5);
    const SaveData stored = StoredSave();
    ASSERT_EQ(stored.deliverBoxData.size(), 1u);
    EXPECT_EQ(stored.deliverBoxData[0].boxID, boxID);
}

TEST_F(StoreFurnitureTest, APlacedPieceCanBeSelectedAndMovedAgain) {
    PickUpPiece(*shelf);
    AimAtFloor(kClearFloor);
    TapButton(*gameplay->uiElements.placeBtn);
    ASSERT_EQ(gameplay->gameState, GameStates::Free);
    // Two rounds: the first takes the shelf to (-2, 0, 6), the second brings it back, which is why
    // the stored position at the end is kClearFloor again.
    for (int move = 0; move < 2; ++move) {
        SCOPED_TRACE(move);
        Select(*shelf);
        EXPECT_EQ(gameplay->itemContainer.Get(), shelf);
        EXPECT_TRUE(MovePromptShown());
        PickUpPiece(*shelf);
        ExpectCarrying(*shelf);
        AimAtFloor(move == 0 ? glm::vec3(-2, 0, 6) : kClearFloor);
        TapButton(*gameplay->uiElements.placeBtn);
        EXPECT_EQ(gameplay->gameState, GameStates::Free);
    }
    ExpectNear(StoredSave().containerData[0]._Position, kClearFloor);
}

TEST_F(StoreFurnitureTest, APieceWithoutRenderersIsCarriedAndPlacedUntinted) {
    const std::vector<std::shared_ptr<engine::Material>> ownMaterials = MaterialsOf(*shelf);
    // Only the piece's own list is emptied. The renderers are still on the object, so MaterialsOf
    // can show that none of them was tinted.
    shelf->meshRenderers.clear();
    PickUpPiece(*shelf);
    ExpectCarrying(*shelf);
    EXPECT_EQ(MaterialsOf(*shelf), ownMaterials);
    // The red zone and the place button come from overlaps, so they must go on working with no
    // renderer to colour.
    AimAtFloor({-6.9f, 0, 12});
    EXPECT_TRUE(shelf->redZone);
    EXPECT_FALSE(Shown(gameplay->uiElements.placeBtn));
    AimAtFloor(kClearFloor);
    EXPECT_FALSE(shelf->redZone);
    TapButton(*gameplay->uiElements.placeBtn);
    EXPECT_EQ(gameplay->gameState, GameStates::Free);
    ExpectSolid(*shelf, ownMaterials);
    ExpectNear(StoredSave().containerData[0]._Position, kClearFloor);
}

TEST_F(StoreFurnitureTest, EachRendererLeftGetsItsOwnMaterialBackWhenAListedOneIsGone) {
    ASSERT_GE(shelf->meshRenderers.size(), 3u);
    // Leaves a listed renderer that no longer exists, at the front, where it comes before all the
    // others. The frame after it lets the removal take effect.
    engine::Destroy(&shelf->meshRenderers[0]->GetGameObject());
    StepFrames(1);
    // Collected after the removal, so the list covers just the renderers that are left.
    const std::vector<std::shared_ptr<engine::Material>> ownMaterials = MaterialsOf(*shelf);
    PickUpPiece(*shelf);
    ExpectCarrying(*shelf);
    ASSERT_NE(shelf->runtimeMaterial, nullptr);
    // Starts at 1, because entry 0 is the one that was destroyed.
    for (std::size_t i = 1; i < shelf->meshRenderers.size(); ++i)
        EXPECT_EQ(shelf->meshRenderers[i]->SharedMaterial(), shelf->runtimeMaterial);
    AimAtFloor(kClearFloor);
    TapButton(*gameplay->uiElements.placeBtn);
    EXPECT_EQ(gameplay->gameState, GameStates::Free);
    // Passing over the missing entry must not shift the rest: a slip by one would give each
    // renderer its neighbour's material.
    ExpectSolid(*shelf, ownMaterials);
}

// [SECTION] Customer points

TEST_F(StoreFurnitureTest, CustomerPointsAreHandedOutInTurnAndNoneByAPieceWithoutThem) {
    ASSERT_EQ(shelf->customerPoints.size(), 3u);
    // Three points are handed out in order and the fourth call starts again at the first, so
    // customers spread along the shelf.
    for (const std::size_t expected : {0u, 1u, 2u, 0u, 1u}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(shelf->CustomerPoint(), shelf->customerPoints[expected].Get());
    }
    // With an empty list there is nothing to take turns over; the answer must be null, on the
    // first call and on later ones.
    rack->customerPoints.clear();
    EXPECT_EQ(rack->CustomerPoint(), nullptr);
    EXPECT_EQ(rack->CustomerPoint(), nullptr);
}

}  // namespace
