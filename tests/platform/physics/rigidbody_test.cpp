#include "physics_scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using namespace physicstest;

namespace {

class RigidbodyTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Box("floor", {0, -0.5f, 0}, {20, 1, 20});  // top face at y = 0
    }
};

TEST_F(RigidbodyTest, FallsUnderGravityOntoABoxAndRests) {
    Rigidbody* body = BodyBox("crate", {0, 5, 0});
    Rigidbody* floating = BodyBox("floating", {5, 5, 0}, false);
    // A crate whose pivot is at its bottom rests with the pivot on the floor.
    GameObject* pivoted = Place("pivoted", {-5, 5, 0});
    AddBox(pivoted)->center = {0, 0.5f, 0};
    pivoted->AddComponent<Rigidbody>();

    StepSeconds(0.5);
    const float fallen = 0.5f * 9.81f * 0.5f * 0.5f;
    EXPECT_NEAR(body->GetTransform().Position().y, 5 - fallen, 0.1f);
    EXPECT_LT(body->Velocity().y, -4.0f);
    EXPECT_EQ(floating->GetTransform().Position().y, 5.0f);

    StepSeconds(3);
    EXPECT_TRUE(Near(body->GetTransform().Position(), {0, 0.5f, 0}, 0.03f));
    EXPECT_TRUE(Near(pivoted->GetTransform().Position(), {-5, 0, 0}, 0.03f));
    EXPECT_TRUE(Near(body->Velocity(), glm::vec3(0), 0.05f));
    EXPECT_GT(std::abs(glm::dot(body->GetTransform().Rotation(), glm::quat(1, 0, 0, 0))), 0.999f)
        << "lands flat";

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.GetRigidbody(), body);
    EXPECT_NEAR(hit.point.y, 1.0f, 0.03f) << "the ray finds the body where it came to rest";
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransformAndSwitchBothWays) {
    Rigidbody* body = BodyBox("carried", {0, 5, 0});
    body->SetIsKinematic(true);
    StepSeconds(0.5);
    EXPECT_EQ(body->GetTransform().Position().y, 5.0f);
    body->GetTransform().SetPosition({2, 4, 0});
    StepSeconds(0.2);
    EXPECT_TRUE(Near(body->GetTransform().Position(), {2, 4, 0}, 1e-5f));
    EXPECT_EQ(FirstHit({2, 10, 0}, {0, -1, 0}), "carried");

    // Let go and thrown in one frame, as a carried crate is.
    body->SetIsKinematic(false);
    body->AddForce(glm::vec3(0, 3, 5) * body->mass, ForceMode::Impulse);
    StepSeconds(0.1);
    EXPECT_GT(body->GetTransform().Position().z, 0.3f);
    EXPECT_NEAR(body->Velocity().z, 5.0f, 0.05f);

    body->SetIsKinematic(true);
    const glm::vec3 held = body->GetTransform().Position();
    StepSeconds(0.3);
    EXPECT_TRUE(Near(body->GetTransform().Position(), held, 1e-5f)) << "kinematic again: it stops";
    EXPECT_TRUE(Near(body->Velocity(), glm::vec3(0), 1e-5f));
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByMassAndStep) {
    const struct {
        ForceMode mode;
        float expected;  // velocity along X after a push of 10 on a body of mass 2
    } cases[] = {
        {ForceMode::Force, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = BodyBox("pushed", {0, 5, 0}, false);
        body->mass = 2;
        StepFrames(2);
        body->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(body->Velocity().x, 0.0f) << "forces act at the next fixed step";
        StepFrames(6);  // several fixed steps: a push acts on one only
        EXPECT_NEAR(body->Velocity().x, c.expected, 1e-4f);
        Destroy(&body->GetGameObject());
        StepFrames(1);
    }
    Rigidbody* still = BodyBox("still", {0, 5, 0}, false);
    still->SetIsKinematic(true);
    still->AddForce({10, 0, 0}, ForceMode::VelocityChange);
    StepFrames(4);
    EXPECT_EQ(still->GetTransform().Position().x, 0.0f) << "kinematic bodies ignore forces";
}

TEST_F(RigidbodyTest, ChildCollidersRideWithTheBody) {
    GameObject* cart = Place("cart", {0, 3, 0});
    Rigidbody* body = cart->AddComponent<Rigidbody>();
    body->freezeRotation = true;
    Box("handle", {0.75f, 3, 0}, {0.5f, 0.5f, 0.5f}, &cart->GetTransform());
    AddBox(cart);

    StepSeconds(2);
    EXPECT_NEAR(cart->GetTransform().Position().y, 0.5f, 0.03f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.75f, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.GetGameObject()->Name(), "handle");
    EXPECT_EQ(hit.GetTransform(), &cart->GetTransform()) << "the hit's transform is the body's";
    EXPECT_EQ(hit.GetCollider()->AttachedRigidbody(), body);
    EXPECT_NEAR(hit.point.y, 0.75f, 0.03f);
}

}  // namespace

// A static collider that comes, goes or moves wakes the resting bodies it touches and leaves the
// others asleep, so a stocked store's cartons sleep while products fly past them.
TEST_F(RigidbodyTest, AStaticChangeWakesOnlyTheBodiesItTouches) {
    GameObject* shelfA = Box("shelfA", {-4, 1.5f, 0}, {2, 1, 2});  // top face at y = 2
    GameObject* shelfB = Box("shelfB", {4, 1.5f, 0}, {2, 1, 2});
    Rigidbody* onA = BodyBox("onA", {-4, 2.6f, 0});
    Rigidbody* onB = BodyBox("onB", {4, 2.6f, 0});
    Rigidbody* onFloor = BodyBox("onFloor", {0, 0.6f, 5});
    StepSeconds(4);
    ASSERT_TRUE(onA->IsSleeping() && onB->IsSleeping() && onFloor->IsSleeping());

    // A product flying through the middle of the room, far from every crate.
    GameObject* flying = Box("flying", {0, 3, -5}, glm::vec3(0.1f));
    for (int i = 0; i < 10; ++i) {
        flying->GetTransform().SetPosition({0, 3, -5 + 0.2f * i});
        StepSeconds(0.05);
    }
    EXPECT_TRUE(onA->IsSleeping() && onB->IsSleeping() && onFloor->IsSleeping());

    // The shelf under one crate goes, the other slides away: both crates fall to the floor.
    Destroy(shelfA);
    shelfB->GetTransform().SetPosition({8, 1.5f, 0});
    StepSeconds(3);
    EXPECT_TRUE(Near(onA->GetTransform().Position(), {-4, 0.5f, 0}, 0.05f));
    EXPECT_TRUE(Near(onB->GetTransform().Position(), {4, 0.5f, 0}, 0.05f));
    EXPECT_TRUE(onFloor->IsSleeping());
}
