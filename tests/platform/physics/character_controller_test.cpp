/*
 * Drives a capsule-shaped character through Move and SimpleMove against box colliders and checks
 * where it stops. The fixture builds a floor, a wall and the player before each test, and Walk
 * turns a velocity into one Move per frame. Some tests call Move directly and read the result with
 * no frame in between.
 */
#include "platform/physics/character_controller.h"
#include "physics_scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using namespace physicstest;

namespace {

class CharacterControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Box("floor", {0, -0.5f, 0}, {40, 1, 40});  // top at y = 0
        Box("wall", {2, 1.5f, 0}, {1, 3, 40});     // face at x = 1.5
        player = Place("player", {0, 1.01f, 0})->AddComponent<CharacterController>();
    }
    // Walks at `velocity` (with a little gravity) for `seconds`, one Move per frame.
    void Walk(glm::vec3 velocity, double seconds) {
        // Rounds instead of truncating, so a quotient just below a whole number does not lose a
        // frame.
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            // The downward part ends each Move against the floor; IsGrounded tells of the last
            // Move only, so a level one would clear it.
            player->Move((velocity + glm::vec3(0, -2, 0)) * static_cast<float>(kStep));
            StepFrames(1);
        }
    }
    glm::vec3 Position() const { return player->GetTransform().Position(); }
    CharacterController* player = nullptr;
};

TEST_F(CharacterControllerTest, SlidesAlongAWallAndStaysOnTheFloor) {
    Walk({3, 0, 3}, 1.0);
    const glm::vec3 p = Position();
    // The wall's face at 1.5 less the capsule's radius of 0.5; unblocked, the walk would reach x =
    // 3.
    EXPECT_LE(p.x, 1.0f + 1e-4f) << "never into the wall";
    EXPECT_GT(p.x, 0.95f) << "up against it";
    EXPECT_GT(p.z, 2.8f) << "sliding along it at nearly full speed";
    EXPECT_NEAR(p.y, 1.0f, 0.02f);
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_TRUE(HasAny(player->GetCollisionFlags(), CollisionFlags::Sides));

    player->Move({0, 0, 0.5f});
    EXPECT_FALSE(player->IsGrounded()) << "a Move with nothing below touches no ground";
    EXPECT_NEAR(player->Velocity().z, 0.5f / static_cast<float>(kStep), 1e-2f);
}

TEST_F(CharacterControllerTest, CannotPassThroughWallsAtAnySpeed) {
    // The limit is -1.975 + 0.5 = -1.475. The first step ends at x = -0.9; the second would take
    // the centre to -1.8 and must be cut short.
    Box("thin", {-2, 1.5f, 0}, {0.05f, 3, 40});  // face at x = -1.975
    const struct {
        const char* label;
        glm::vec3 step;
        int moves;
        float limit;  // the capsule's centre must stay on this side of x
    } cases[] = {
        {"one long move into the wall", {10, 0, 0}, 1, 1.0f},
        {"fast steps into a thin wall", {-0.9f, 0, 0.1f}, 10, -1.475f},
        {"slow steps into the wall", {0.05f, 0, 0}, 60, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        player->GetTransform().SetPosition({0, 1.01f, 0});
        for (int i = 0; i < c.moves; ++i) player->Move(c.step);
        if (c.step.x > 0)
            EXPECT_LE(Position().x, c.limit + 1e-4f);
        else
            EXPECT_GE(Position().x, c.limit - 1e-4f);
        EXPECT_NEAR(std::abs(Position().x), std::abs(c.limit), 0.05f) << "and it gets right up to it";
    }
}

TEST_F(CharacterControllerTest, PassesTriggersAndWhatItCarriesButLeavesWhatItWasPutInside) {
    Box("zone", {0, 1, 3}, glm::vec3(2))->GetComponent<BoxCollider>()->isTrigger = true;
    Box("carried", {0, 1, 1}, {0.5f, 0.5f, 0.5f}, &player->GetTransform());  // held in front
    Walk({0, 0, 3}, 1.0);
    EXPECT_GT(Position().z, 2.8f);

    // A crate dropped onto the player's spot: the next move pushes the capsule out first.
    Box("dropped", {0.6f, 1, Position().z}, glm::vec3(1));
    // Even a zero step resolves overlaps. The crate starts at x = 0.1 and the capsule reaches 0.5,
    // so its centre must go back to -0.4.
    player->Move({0, 0, 0});
    EXPECT_LE(Position().x, 0.6f - 0.5f - 0.5f + 1e-3f);
}

TEST_F(CharacterControllerTest, SimpleMoveFallsToTheFloorAndWalks) {
    player->GetTransform().SetPosition({0, 4, -5});
    // SimpleMove takes a speed, not a step: 90 frames at 1 unit per second cover 1.5 along Z.
    for (int i = 0; i < 90; ++i) {
        player->SimpleMove({0, 5, 1});  // the vertical part of the speed is ignored
        StepFrames(1);
    }
    EXPECT_NEAR(Position().y, 1.0f, 0.02f);
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_NEAR(Position().z, -5 + 1.5f, 0.05f);
}

}  // namespace
