// What the store's carrying leans on in the physics world: a kinematic body riding under the
// moving camera is where the camera holds it on the same frame, and a carried piece (a kinematic
// trigger) hears the static floor and walls but never the colliders of its own body.

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "state/catalogue.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/aim/item.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"
#include "store/player/third_person_camera.h"
#include "store/stocking/shelf_block.h"
#include "support/store_driver.h"
#include "support/vector_expect.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::ExpectNear;

// Names the colliders that overlap its object's trigger, and counts those under `root`.
class TriggerLog : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> root;
    std::set<std::string> heard;
    int stays = 0;
    int ownStays = 0;
    void Clear() {
        heard.clear();
        stays = ownStays = 0;
    }

protected:
    void OnTriggerStay(engine::Collider& other) override {
        ++stays;
        if (other.GetTransform().IsChildOf(root.Get()))
            ++ownStays;
        else
            heard.insert(other.GetGameObject().Name());
    }
};

class CarriedBodiesTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The large shelf with five products on its lowest block, and the rack.
        ItemContainerData shelfRecord;
        shelfRecord.containerID = 1;
        shelfRecord.containerType = static_cast<int>(ShelfType::Shelf_Large);
        shelfRecord._Position = {-3.5f, 0, 9};
        shelfRecord._Rotation = {0, 90, 0};
        shelfRecord.slotsList = {{5, 1}, {0, 0}, {0, 0}, {0, 0}};
        ItemContainerData rackRecord;
        rackRecord.containerID = 2;
        rackRecord.containerType = static_cast<int>(ShelfType::Vegetable_Rack);
        rackRecord._Position = {1.5f, 0, 9};
        rackRecord._Rotation = {0, 270, 0};
        rackRecord.slotsList = {{0, 0}, {0, 0}};
        SaveData::Instance().containerData = {shelfRecord, rackRecord};
        GameManager::Instance().Initialized = true;
        gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
        SaveData::Instance().gameValues.objectiveIndex = 6;
    }
    QV_Gameplay* gameplay = nullptr;
};

TEST_F(CarriedBodiesTest, ACartonAtTheHoldPointIsWhereTheMovingViewHoldsItOnTheSameFrame) {
    QV_DeliveryBox* box = DropCarton(1, {0, 0, 7});
    ASSERT_NE(box, nullptr);
    StepFrames(20);
    ASSERT_TRUE(PickUpCarton(*box));
    const engine::Rigidbody* body = box->_Rigidbody.Get();
    ASSERT_TRUE(body->IsKinematic());
    const engine::BoxCollider* collider = box->GetComponent<engine::BoxCollider>();
    ASSERT_EQ(collider->AttachedRigidbody(), body);
    engine::Transform& player = *gameplay->myPlayer;
    ThirdPersonCamera& eye = *gameplay->_ThirdPersonCamera;
    const std::uint32_t carriedLayer = 1u << box->GetGameObject().Layer();

    // With queries syncing (the game's setting) every frame is checked; without, only what the
    // frame's fixed steps placed counts, so each move is checked after a frame with a step.
    for (const bool autoSync : {true, false}) {
        SCOPED_TRACE(autoSync ? "queries sync" : "fixed steps only");
        engine::Physics::SetAutoSyncTransforms(autoSync);
        for (int frame = 0; frame < 24; ++frame) {
            SCOPED_TRACE(frame);
            // The player walks (through free floor) and turns while looking further down each frame.
            player.SetPosition(player.Position() + glm::vec3(-0.03f, 0, -0.02f));
            eye.yaw += 7;
            eye.pitch = static_cast<float>(frame);
            eye.Apply();
            const double fixedTime = engine::Time::FixedTime();
            StepFrames(1);
            if (!autoSync && engine::Time::FixedTime() == fixedTime) continue;
            const glm::vec3 held = box->GetTransform().TransformPoint(collider->center);
            ASSERT_EQ(box->GetTransform().Parent(), gameplay->itemPoint.Get());
            ExpectNear(collider->GetBounds().center, held);
            const glm::vec3 eyePoint = gameplay->cameraTransform->Position();
            // The carry box around it is on its layer too: the carton is among the hits.
            const std::vector<engine::RaycastHit> hits =
                engine::Physics::RaycastAll(eyePoint, held - eyePoint, 3, carriedLayer);
            EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastHit& hit) {
                return hit.GetGameObject() == &box->GetGameObject();
            }));
        }
    }
}

TEST_F(CarriedBodiesTest, TheCarriedPieceHearsTheFloorAndWallsButNeverItsOwnBlocksOrProducts) {
    QV_ItemsContainer* shelf = Piece(static_cast<int>(ShelfType::Shelf_Large));
    ASSERT_NE(shelf, nullptr);
    PickUpPiece(*shelf);
    ASSERT_EQ(gameplay->gameState, GameStates::AdjustFurniture);
    const engine::Rigidbody* body = shelf->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(body->IsKinematic());
    ASSERT_TRUE(shelf->myCollider->isTrigger);
    // Its blocks and the products on them ride on the piece's body, overlapping its trigger.
    const QV_ShelfBlock& stocked = *shelf->blocksList[0];
    ASSERT_EQ(stocked.ItemList().size(), 5u);
    for (const auto& item : stocked.ItemList())
        EXPECT_EQ(item->GetComponent<engine::Collider>()->AttachedRigidbody(), body);
    for (const auto& block : shelf->blocksList)
        EXPECT_EQ(block->GetComponent<engine::Collider>()->AttachedRigidbody(), body);

    auto* log = shelf->GetGameObject().AddComponent<TriggerLog>();
    log->root = &shelf->GetTransform();
    struct Case {
        const char* name;
        glm::vec3 floorPoint;
        std::set<std::string> heard;
    };
    for (const Case& c : {Case{"on clear floor", {-2, 0, 12}, {"Floor"}},
                          Case{"against the left wall", {-6.9f, 0, 12}, {"Floor", "WallLeft"}}}) {
        SCOPED_TRACE(c.name);
        AimAtPoint(c.floorPoint, c.floorPoint + glm::vec3(2.5f, 0, 0));
        StepFrames(3);
        ExpectNear(shelf->GetTransform().Position(), c.floorPoint);
        log->Clear();
        StepSeconds(0.2);
        EXPECT_EQ(log->heard, c.heard);
        EXPECT_GE(log->stays, 10);
        EXPECT_EQ(log->ownStays, 0);
    }
}

}  // namespace
