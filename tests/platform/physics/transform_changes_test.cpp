// Queries see every change made since the last query, however it was made: the world syncs only
// what changed, so each way of changing a collider's place or settings is tried after a first
// query has synced everything.

#include "physics_scene.h"
#include "platform/physics/collider.h"
#include "support/engine_fixture.h"

#include <functional>

using namespace engine;
using namespace physicstest;

namespace {

class TransformChangesTest : public testsupport::EngineTest {};

// Looks the object up by name when called, so the captureless build and change functions of a case
// can work on the same objects.
Transform& TransformOf(const char* name) {
    GameObject* go = GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go->GetTransform();
}

TEST_F(TransformChangesTest, EveryKindOfChangeShowsInTheNextQuery) {
    // A ray along +Z from the origin; "backstop" far behind whatever the change brings in front.
    const struct {
        const char* label;
        std::function<void()> build;
        // Runs with no frame before the next query. Some changes make a query of their own
        // halfway, so that a sync happens while the collider is out of use.
        std::function<void()> change;
        // The names of the first object hit before and after the change. They differ in every
        // case, so a change that goes unnoticed fails.
        const char* before;
        const char* after;
    } cases[] = {
        {"moving a parent moves its child's collider",
         [] {
             // The child's local position is (0, 0, 3), so moving the parent to the origin brings
             // it onto the ray.
             Box("child", {5, 0, 3}, glm::vec3(1), &Place("parent", {5, 0, 0})->GetTransform());
         },
         [] {
             TransformOf("parent").SetPosition({0, 0, 0});
         },
         "backstop", "child"},
        {"moving a grandparent moves its grandchild's collider",
         [] {
             // Two levels deep: the leaf has to follow although neither its own local pose nor
             // that of "middle" changes.
             GameObject* top = Place("top", {5, 0, 0});
             GameObject* middle = Place("middle", {5, 0, 0}, &top->GetTransform());
             Box("leaf", {5, 0, 3}, glm::vec3(1), &middle->GetTransform());
         },
         [] {
             TransformOf("top").SetPosition({0, 0, 0});
         },
         "backstop", "leaf"},
        {"turning a parent swings its child's collider round",
         [] {
             Box("child", {3, 0, 0}, glm::vec3(1), &Place("parent", {0, 0, 0})->GetTransform());
         },
         [] {
             // A yaw of -90 degrees takes +X to +Z, so the child swings from (3, 0, 0) to (0, 0,
             // 3).
             TransformOf("parent").SetEulerAngles({0, -90, 0});
         },
         "backstop", "child"},
        {"scaling a parent grows its child's collider",
         [] {
             // The box spans x = 0.3 to 1.3 and misses the ray; three times as large, it spans
             // -0.7 to 2.3. Parent and child share a position, so scaling does not shift the
             // centre.
             Box("child", {0.8f, 0, 3}, glm::vec3(1), &Place("parent", {0.8f, 0, 3})->GetTransform());
         },
         [] { TransformOf("parent").SetLocalScale(glm::vec3(3)); }, "backstop", "child"},
        {"re-parenting under another parent, keeping the local pose",
         [] {
             // At the origin, so the kept local position (0, 0, 3) becomes the child's world
             // position on the ray.
             Place("elsewhere", {0, 0, 0});
             Box("child", {5, 0, 3}, glm::vec3(1), &Place("parent", {5, 0, 0})->GetTransform());
         },
         [] { TransformOf("child").SetParent(&TransformOf("elsewhere"), false); }, "backstop", "child"},
        {"leaving a parent, keeping the local pose",
         [] {
             Box("child", {5, 0, 3}, glm::vec3(1), &Place("parent", {5, 0, 0})->GetTransform());
         },
         [] { TransformOf("child").SetParent(nullptr, false); }, "backstop", "child"},
        {"a child joins a parent moved this frame, keeping its local pose, and the parent moves on",
         [] {
             Place("parent", {9, 0, 0});
             Box("child", {-1, 0, 3});
         },
         [] {
             // The child joins at 5 - 1 = 4, and the last move brings it to 1 - 1 = 0. The parent
             // has already changed once when the child joins, and its second move must still carry
             // the child.
             TransformOf("parent").SetPosition({5, 0, 0});
             TransformOf("child").SetParent(&TransformOf("parent"), false);
             TransformOf("parent").SetPosition({1, 0, 0});
         },
         "backstop", "child"},
        {"a collider enabled after its object moved while disabled, a query between",
         [] {
             Box("box", {5, 0, 3})->GetComponent<BoxCollider>()->SetEnabled(false);
         },
         [] {
             TransformOf("box").SetPosition({0, 0, 3});
             // Syncs while the collider is off. Enabling it later must use the place the object
             // has now, not the one it had when switched off.
             EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "backstop");
             GameObject::Find("box")->GetComponent<BoxCollider>()->SetEnabled(true);
         },
         "backstop", "box"},
        {"an object activated after its parent moved while it was inactive, a query between",
         [] {
             GameObject* child =
                 Box("child", {5, 0, 3}, glm::vec3(1), &Place("parent", {5, 0, 0})->GetTransform());
             child->SetActive(false);
         },
         [] {
             // The child moves to (0, 0, 3) only through its parent and while inactive, so
             // activation has to pick up the new place.
             TransformOf("parent").SetPosition({0, 0, 0});
             EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "backstop");
             TransformOf("parent").GetChild(0)->GetGameObject().SetActive(true);
         },
         "backstop", "child"},
        {"a box's size",
         [] {
             // Spans x = 0.7 to 1.7, just beside the ray; at size 3 it spans -0.3 to 2.7. No
             // transform changes here, only the collider's own field.
             Box("box", {1.2f, 0, 3});
         },
         [] { GameObject::Find("box")->GetComponent<BoxCollider>()->size = glm::vec3(3); }, "backstop",
         "box"},
        {"a collider's centre",
         [] {
             Box("box", {5, 0, 3});
         },
         [] {
             // Shifts the shape and not the object: 5 - 5 puts it at x = 0.
             GameObject::Find("box")->GetComponent<BoxCollider>()->center = {-5, 0, 0};
         },
         "backstop", "box"},
        {"made a trigger, left out of the ray",
         [] {
             // Here the box is hit first and then drops out, because the loop's queries leave
             // triggers out.
             Box("box", {0, 0, 3});
         },
         [] { GameObject::Find("box")->GetComponent<BoxCollider>()->isTrigger = true; }, "box", "backstop"},
        {"moved to the ignored layer",
         [] {
             Box("box", {0, 0, 3});
         },
         [] { GameObject::Find("box")->SetLayer(Physics::kIgnoreRaycastLayer); }, "box", "backstop"},
        {"a kinematic body's object moved",
         [] {
             // Kinematic, so the body takes its pose from the transform and the result still holds
             // after the frames that follow.
             BodyBox("crate", {5, 0, 3}, false)->SetIsKinematic(true);
         },
         [] {
             TransformOf("crate").SetPosition({0, 0, 3});
         },
         "backstop", "crate"},
        {"a body's parent moved",
         [] {
             // The body's own local pose stays the same; only its parent moves, and the body has
             // to follow.
             GameObject* parent = Place("parent", {5, 0, 0});
             Box("crate", {5, 0, 3}, glm::vec3(1), &parent->GetTransform())
                 ->AddComponent<Rigidbody>()
                 ->SetIsKinematic(true);
         },
         [] {
             TransformOf("parent").SetPosition({0, 0, 0});
         },
         "backstop", "crate"},
        {"a body's parent deactivated",
         [] {
             GameObject* parent = Place("parent", {0, 0, 0});
             Box("crate", {0, 0, 3}, glm::vec3(1), &parent->GetTransform())
                 ->AddComponent<Rigidbody>()
                 ->SetIsKinematic(true);
         },
         [] { GameObject::Find("parent")->SetActive(false); }, "crate", "backstop"},
        {"a collider under a body's object moved within it",
         [] {
             BodyBox("crate", {5, 0, 10}, false)->SetIsKinematic(true);
             Box("part", {5, 0, 3}, glm::vec3(1), &TransformOf("crate"));
         },
         [] {
             // Carries the crate to z = 10 on the ray; the part's local -7 then puts it at z = 3,
             // in front of the crate's own box.
             TransformOf("crate").SetPosition({0, 0, 10});
             TransformOf("part").SetLocalPosition({0, 0, -7});
         },
         "backstop", "part"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Wide enough to stop every ray of the cases, with its face at z = 39.5, so a ray that
        // misses the object under test returns a name instead of "".
        Box("backstop", {0, 0, 40}, {100, 100, 1});
        c.build();
        StepFrames(1);
        // This query also brings the world up to date, so the next one can pass only if the change
        // itself was noticed.
        ASSERT_EQ(
            FirstHit({0, 0, 0}, {0, 0, 1}, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore),
            c.before);
        c.change();
        EXPECT_EQ(
            FirstHit({0, 0, 0}, {0, 0, 1}, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore),
            c.after)
            << "at once, in the same frame";
        // Runs the simulation as well, which must not put a body or collider back where it was.
        StepFrames(2);
        EXPECT_EQ(
            FirstHit({0, 0, 0}, {0, 0, 1}, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore),
            c.after)
            << "and after fixed steps";
        // The loop relies on Destroy leaving this list alone until the frame below. Clearing
        // everything keeps TransformOf and Find from meeting an earlier case's object of the same
        // name.
        for (const auto& go : Ctx().objects) Destroy(go.get());
        StepFrames(1);
    }
}

TEST_F(TransformChangesTest, ObjectsDestroyedBetweenQueriesLeaveNothingBehind) {
    // Each frame one box goes and another comes where a ray looks: the ray always meets the new
    // one, never a stale shape of a freed collider.
    Box("backstop", {0, 0, 40}, {100, 100, 1});
    GameObject* current = Box("box0", {0, 0, 3});
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), current->Name());
        Destroy(current);
        EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "backstop") << "gone at once";
        // Made while the destroyed box still waits to be freed, and off to the side, so the two
        // places can be checked apart.
        current = Box("box" + std::to_string(i), {5, 0, 3});
        EXPECT_EQ(FirstHit({5, 0, 0}, {0, 0, 1}), current->Name());
        StepFrames(1);  // the destroyed box is freed; the next one may take its memory
        // Brings the new box onto the main ray, where the next round expects it; the place at x =
        // 5 must then be empty.
        current->GetTransform().SetPosition({0, 0, 3});
        EXPECT_EQ(FirstHit({5, 0, 0}, {0, 0, 1}), "backstop");
    }
    // A parent destroyed takes its child's collider with it.
    GameObject* parent = Place("parent", {0, 0, 0});
    // Its front face at z = 1.5 hides "box6", left at z = 3 by the last round, until the parent
    // goes.
    Box("child", {0, 0, 2}, glm::vec3(1), &parent->GetTransform());
    ASSERT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "child");
    Destroy(parent);
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "box6");
    StepFrames(1);
    // Freeing the parent and child must not disturb the box that remains.
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "box6");
}

TEST_F(TransformChangesTest, AChildStaysInPlaceUntilItsParentMovesAfterReparenting) {
    // Re-parenting that keeps the world pose moves nothing; the new parent's moves then carry it.
    Box("backstop", {0, 0, 40}, {100, 100, 1});
    GameObject* parent = Place("parent", {10, 0, 0});
    GameObject* child = Box("child", {0, 0, 3});
    ASSERT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "child");
    // Passing true keeps the world pose, so the child's local position becomes (-10, 0, 3).
    child->GetTransform().SetParent(&parent->GetTransform(), true);
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "child");
    // 15 - 10 puts the child at x = 5; the move by -5 below brings it back to 0.
    parent->GetTransform().SetPosition({15, 0, 0});
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "backstop");
    EXPECT_EQ(FirstHit({5, 0, 0}, {0, 0, 1}), "child");
    parent->GetTransform().Translate({-5, 0, 0});
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "child");
    // Half a turn about Y makes the offset (-10, 0, 3) into (10, 0, -3), so the child lands at
    // (20, 0, -3) and the ray must look along -Z.
    parent->GetTransform().Rotate({0, 180, 0});
    EXPECT_EQ(FirstHit({20, 0, 0}, {0, 0, -1}), "child") << "turned half round about the parent";
}

}  // namespace
