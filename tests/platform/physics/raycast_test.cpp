/*
 * Casts rays and spheres and runs overlap queries in small scenes, then checks which colliders are
 * found, where and at what distance. Most rays run along +Z from the origin, so an expected
 * distance is the centre's z less half the depth of the shape. Several tests change a layer, a
 * transform or an enabled state and query again with no frame in between, because queries must
 * show such changes at once. Only with automatic syncing off does a moved collider stay at its old
 * place until SyncTransforms.
 */
#include "physics_scene.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "support/engine_fixture.h"

#include <algorithm>
#include <functional>
#include <optional>

using namespace engine;
using namespace physicstest;

namespace {

class RaycastTest : public testsupport::EngineTest {};

// One ray and the hit it must give. For a miss the point, normal and distance are only filler, as
// the loop moves on before reading them.
struct RayCase {
    const char* label;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    const char* expected;  // "" for a miss
    glm::vec3 point;
    glm::vec3 normal;
    float distance;
};

TEST_F(RaycastTest, NearestHitWithPointNormalAndDistanceOnEachShape) {
    Box("near", {0, 0, 5});
    // Spans z = 9 to 11 behind "near", which spans 4.5 to 5.5, so the same pair serves rays from
    // both ends.
    Box("far", {0, 0, 10}, glm::vec3(2));
    Place("ball", {3, 0, 5})->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* pill = Place("pill", {-3, 0, 5})->AddComponent<CapsuleCollider>();
    pill->radius = 0.5f;
    // The height includes the round caps: the pill spans y = -1 to 1, with straight sides only
    // from -0.5 to 0.5.
    pill->height = 2;
    auto* lying = Place("lying", {0, 0, -5})->AddComponent<CapsuleCollider>();
    lying->direction = 0;  // along X: ends at x = -1 and 1

    const float inf = Physics::kInfinity;
    // Distances are in world units whatever the direction's length: (0, -2, 0) from y = 5 to the
    // top face at 0.5 still gives 4.5. The limits 4.6 and 4.4 lie on either side of the near face
    // at 4.5. A ray from z = 5 starts at the centre of "near", skips it and meets "far" at 9, a
    // distance of 4. A zero direction counts as a miss.
    const RayCase cases[] = {
        {"front face of the nearer box", {0, 0, 0}, {0, 0, 1}, inf, "near", {0, 0, 4.5f}, {0, 0, -1}, 4.5f},
        {"from behind, the far box first", {0, 0, 20}, {0, 0, -1}, inf, "far", {0, 0, 11}, {0, 0, 1}, 9},
        {"top face, direction not unit", {0, 5, 5}, {0, -2, 0}, inf, "near", {0, 0.5f, 5}, {0, 1, 0}, 4.5f},
        {"sphere", {3, 0, 0}, {0, 0, 1}, inf, "ball", {3, 0, 4.5f}, {0, 0, -1}, 4.5f},
        {"capsule cap", {-3, 3, 5}, {0, -1, 0}, inf, "pill", {-3, 1, 5}, {0, 1, 0}, 2},
        {"capsule side", {-6, 0.5f, 5}, {1, 0, 0}, inf, "pill", {-3.5f, 0.5f, 5}, {-1, 0, 0}, 2.5f},
        {"capsule along X", {-4, 0, -5}, {1, 0, 0}, inf, "lying", {-1, 0, -5}, {-1, 0, 0}, 3},
        {"start inside a box: that box is not hit",
         {0, 0, 5},
         {0, 0, 1},
         inf,
         "far",
         {0, 0, 9},
         {0, 0, -1},
         4},
        {"within the distance", {0, 0, 0}, {0, 0, 1}, 4.6f, "near", {0, 0, 4.5f}, {0, 0, -1}, 4.5f},
        {"short of the box", {0, 0, 0}, {0, 0, 1}, 4.4f, "", {}, {}, 0},
        {"past everything", {0, 0, 0}, {0, 1, 0}, inf, "", {}, {}, 0},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, inf, "", {}, {}, 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.label);
        RaycastHit hit;
        const bool found =
            Physics::Raycast(c.origin, c.direction, c.maxDistance, Physics::kDefaultRaycastLayers, hit);
        // An empty expected name means a miss. The assertion ends the test on a mismatch, before
        // an unfilled hit could be read below.
        ASSERT_EQ(found, *c.expected != '\0');
        EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance), found)
            << "the form without a hit agrees";
        if (!found) continue;
        EXPECT_EQ(hit.GetGameObject()->Name(), c.expected);
        // For a collider with a Rigidbody, GetTransform gives the body's transform instead; this
        // scene has no bodies.
        EXPECT_EQ(hit.GetTransform(), &hit.GetGameObject()->GetTransform())
            << "no body: the collider's transform";
        EXPECT_TRUE(Near(hit.point, c.point, 2e-3f));
        EXPECT_TRUE(Near(hit.normal, c.normal, 2e-3f));
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    }
}

TEST_F(RaycastTest, ARayFromInsideACharactersBodyPassesOutOfIt) {
    // The eye of a walking character is inside its capsule: looking down at the floor in front
    // must reach the floor, not the body.
    auto* body = Place("character", {0, 0, 0})->AddComponent<CharacterController>();
    body->radius = 0.3f;
    body->height = 1.8f;
    // Puts the feet at y = 0 and the top at 1.8, so the eye at 1.6 is inside the upper cap.
    body->center = {0, 0.9f, 0};
    Box("floor", {0, -0.05f, 0}, {10, 0.1f, 10});
    // The sloping rays reach the floor at z = 1.6 and z = 0.32, the second just beyond the
    // capsule's radius of 0.3. The level ray leaves through the capsule's side and must find
    // nothing.
    for (const glm::vec3 direction : {glm::vec3(0, -1, 1), glm::vec3(0, -1, 0.2f), glm::vec3(0, 0, 1)}) {
        SCOPED_TRACE(testing::Message() << direction.y << " " << direction.z);
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 1.6f, 0}, direction, 10, Physics::kDefaultRaycastLayers, hit);
        if (direction.y < 0) {
            ASSERT_TRUE(found);
            EXPECT_EQ(hit.GetGameObject()->Name(), "floor");
        } else {
            EXPECT_FALSE(found);
        }
        // RaycastAll has to leave the surrounding capsule out too, or each count would be one
        // higher.
        EXPECT_TRUE(Physics::RaycastAll({0, 1.6f, 0}, direction, 10).size() == (found ? 1u : 0u));
    }
}

TEST_F(RaycastTest, RaycastAllSortsByDistanceAndSphereCastAndOverlapFindShapes) {
    // Created out of distance order, so results in creation order would fail the checks below.
    Box("c", {0, 0, 9});
    Box("a", {0, 0, 3});
    Box("b", {0, 0, 6});
    Box("aside", {1.2f, 0, 6});

    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].GetGameObject()->Name(), "a");
    EXPECT_EQ(hits[1].GetGameObject()->Name(), "b");
    EXPECT_EQ(hits[2].GetGameObject()->Name(), "c");
    EXPECT_NEAR(hits[1].distance, 5.5f, 2e-3f);
    std::vector<RaycastHit> reused;
    // This form fills the caller's vector and returns the count. The front faces are at 2.5, 5.5
    // and 8.5, so a limit of 6 keeps two.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, reused, 6.0f), 2);

    // A thin ray passes beside "aside"; a fat sphere does not.
    RaycastHit hit;
    // The sphere spans x = 0 to 0.6, short of "aside", which begins at 0.7. It starts at z = 4.5,
    // already past "a".
    ASSERT_TRUE(Physics::SphereCast({0.3f, 0, 4.5f}, 0.3f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.GetGameObject()->Name(), "b");
    ASSERT_TRUE(Physics::SphereCast({1.2f, 0, 4}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.GetGameObject()->Name(), "aside");
    EXPECT_NEAR(hit.distance, 1.0f, 5e-3f) << "the sphere's centre stops a radius before the face";
    // The point lies on the box's face, while the distance is how far the centre travelled: from z
    // = 4 to 5.
    EXPECT_NEAR(hit.point.z, 5.5f, 5e-3f);
    EXPECT_FALSE(Physics::SphereCast({0, 3, 0}, 0.5f, {0, 0, 1}, hit));

    std::vector<std::string> names;
    // The sphere spans x = 0.4 to 0.8, so it reaches over the gap between "b", ending at 0.5, and
    // "aside", starting at 0.7.
    for (Collider* c : Physics::OverlapSphere({0.6f, 0, 6}, 0.2f)) names.push_back(c->GetGameObject().Name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"aside", "b"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 3, 0}, 0.5f).empty());
}

TEST_F(RaycastTest, OverlapBoxFindsWhatTheTurnedBoxOverlaps) {
    Box("left", {0, 0, 0});
    Box("right", {2, 0, 0});
    // Returns sorted names, so the checks do not depend on the order in which OverlapBox reports
    // colliders. The yaw is in degrees about Y.
    auto names = [](glm::vec3 center, glm::vec3 half, float yaw) {
        std::vector<std::string> found;
        const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
        for (Collider* c : Physics::OverlapBox(center, half, turn))
            found.push_back(c->GetGameObject().Name());
        std::sort(found.begin(), found.end());
        return found;
    };
    using Names = std::vector<std::string>;
    // The gap runs from x = 0.5 to 1.5. A half width of 0.6 about x = 1 spans 0.4 to 1.6 and
    // touches both boxes; turned a quarter, the same box spans only 0.9 to 1.1. The thin box has
    // its underside at y = 0.51, a centimetre above the tops.
    const struct {
        const char* label;
        glm::vec3 center, half;
        float yaw;
        Names expected;
    } cases[] = {
        {"across the gap", {1, 0, 0}, {0.6f, 0.1f, 0.1f}, 0, Names{"left", "right"}},
        {"the same box turned a quarter fits in the gap", {1, 0, 0}, {0.6f, 0.1f, 0.1f}, 90, Names{}},
        {"a centimetre short of both faces", {1, 0, 0}, {0.49f, 0.4f, 0.4f}, 0, Names{}},
        {"inside one", {0, 0, 0}, {0.1f, 0.1f, 0.1f}, 0, Names{"left"}},
        {"a thin box above both", {1, 0.52f, 0}, {2, 0.01f, 1}, 0, Names{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(names(c.center, c.half, c.yaw), c.expected);
    }
}

TEST_F(RaycastTest, LayerMasksAndIgnoreRaycastByDefault) {
    // The three boxes stand in one line, each on its own layer, so the name that comes back shows
    // which is the nearest the mask lets through.
    Box("ignored", {0, 0, 2})->SetLayer(Physics::kIgnoreRaycastLayer);
    Box("layer8", {0, 0, 4})->SetLayer(8);
    Box("default", {0, 0, 6});
    // Must come before the table, whose GetMask call looks this name up while the table is built.
    Layers::SetLayerName(8, "Raycast");

    // A mask has one bit per layer, so layer 8 is 1u << 8, or 256. An empty mask lets nothing
    // through.
    const struct {
        const char* label;
        std::uint32_t mask;
        const char* expected;
    } cases[] = {
        {"default mask skips Ignore Raycast", Physics::kDefaultRaycastLayers, "layer8"},
        {"all layers", Physics::kAllLayers, "ignored"},
        {"only Ignore Raycast", 1u << Physics::kIgnoreRaycastLayer, "ignored"},
        {"by name", Layers::GetMask({"Default"}), "default"},
        {"two names", Layers::GetMask({"Default", "Raycast"}), "layer8"},
        {"empty mask", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}, c.mask), c.expected);
    }

    // A body moved out of the aim's layers and back, as a carried crate is.
    Rigidbody* crate = BodyBox("crate", {0, 0, 1}, false, glm::vec3(0.5f));
    // The crate stands in front of all three boxes, so it is the first hit whenever its layer is
    // in the mask. No frame runs between the changes below, so each layer switch has to reach the
    // query by itself.
    crate->SetIsKinematic(true);
    crate->GetGameObject().SetLayer(Physics::kIgnoreRaycastLayer);
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "layer8");
    crate->GetGameObject().SetLayer(0);
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "crate");
    crate->GetGameObject().SetLayer(Physics::kIgnoreRaycastLayer);
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "layer8");
}

TEST_F(RaycastTest, TriggersAreHitUnlessLeftOut) {
    Box("zone", {0, 0, 2})->GetComponent<BoxCollider>()->isTrigger = true;
    Box("wall", {0, 0, 6});
    const auto mask = Physics::kDefaultRaycastLayers;
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "zone");
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}, mask, QueryTriggerInteraction::Ignore), "wall");
    // Changes only what UseGlobal means. A query that names Ignore or Collide keeps its own
    // choice, as the last check shows.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "wall");
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}, mask, QueryTriggerInteraction::Collide), "zone");
}

TEST_F(RaycastTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    // Each case takes the target out of queries in one way and, where that can be undone, puts it
    // back. A null restore marks the cases that destroy something for good.
    const struct {
        const char* label;
        std::function<void(GameObject&)> remove;
        std::function<void(GameObject&)> restore;
    } cases[] = {
        {"collider disabled", [](GameObject& go) { go.GetComponent<BoxCollider>()->SetEnabled(false); },
         [](GameObject& go) { go.GetComponent<BoxCollider>()->SetEnabled(true); }},
        {"object inactive", [](GameObject& go) { go.SetActive(false); },
         [](GameObject& go) { go.SetActive(true); }},
        {"parent inactive",
         [](GameObject& go) { go.GetTransform().Parent()->GetGameObject().SetActive(false); },
         [](GameObject& go) { go.GetTransform().Parent()->GetGameObject().SetActive(true); }},
        {"object destroyed", [](GameObject& go) { Destroy(&go); }, nullptr},
        {"collider destroyed", [](GameObject& go) { Destroy(go.GetComponent<BoxCollider>()); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Every case gets a parent, though only one switches it off; destroying it at the end also
        // removes the target.
        GameObject* parent = Place("parent", {0, 0, 0});
        GameObject* target = Box("target", {0, 0, 3}, glm::vec3(1), &parent->GetTransform());
        Box("backstop", {0, 0, 8});
        StepFrames(1);
        ASSERT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "target");
        c.remove(*target);
        EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "backstop") << "at once, in the same frame";
        // Lets pending destruction finish, so the next check shows that the freed collider stays
        // out of the results.
        StepFrames(2);
        EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "backstop");
        // An empty std::function tests false. That also keeps target from being used once it has
        // been destroyed and perhaps freed.
        if (c.restore) {
            c.restore(*target);
            EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "target");
        }
        Destroy(parent);
        Destroy(GameObject::Find("backstop"));
        // Clears the destroyed objects before the next case builds new ones under the same names.
        StepFrames(1);
    }
}

// Adds a box in its Update and casts at it at once, as game code would.
class AddAndCast : public Behaviour {
public:
    // Empty until Update has run, which keeps "never ran" apart from a miss, stored as "".
    std::optional<std::string> seen;

protected:
    void Update() override {
        // Runs the body once; later frames would otherwise each add another box.
        if (seen) return;
        Box("added", {0, 0, 4});
        seen = FirstHit({0, 0, 0}, {0, 0, 1});
    }
};

TEST_F(RaycastTest, CollidersAddedOrMovedThisFrameAreHitWhereTheyAreNow) {
    auto* caster = GameObject::Create("caster")->AddComponent<AddAndCast>();
    StepFrames(1);
    EXPECT_EQ(caster->seen, "added");

    // Off to the side at x = 5, but nearer in z than "added" at 4, so once moved to x = 0 it is
    // hit first.
    GameObject* mover = Box("mover", {5, 0, 2});
    StepFrames(2);
    mover->GetTransform().SetPosition({0, 0, 2});
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "mover");
    // The old place must be empty too: the shape has moved, not been copied.
    EXPECT_EQ(FirstHit({5, 0, 0}, {0, 0, 1}), "");
    mover->GetTransform().SetLocalScale(glm::vec3(0.2f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The half depth shrinks from 0.5 to 0.1, so the front face is at 2 - 0.1 = 1.9.
    EXPECT_NEAR(hit.distance, 1.9f, 2e-3f) << "a new scale shows at once too";

    // Without automatic syncing, queries see the last synced places until asked.
    Physics::SetAutoSyncTransforms(false);
    mover->GetTransform().SetPosition({5, 0, 2});
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "mover");
    Physics::SyncTransforms();
    // Once the move to x = 5 is synced, the ray goes on to the box that the caster added at z = 4.
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "added");
}

TEST_F(RaycastTest, ObjectScaleAndRotationShapeTheColliders) {
    GameObject* big = Place("big", {0, 0, 10});
    // Scaled before the child is made. The child is then placed in world space, so its centre
    // stays at z = 10 while its half depth doubles to 1, giving a distance of 9.
    big->GetTransform().SetLocalScale(glm::vec3(2));
    Box("scaledChild", {0, 0, 10}, glm::vec3(1), &big->GetTransform());

    auto* tall = Place("tall", {10, 0, 10})->AddComponent<SphereCollider>();
    // The radius becomes 0.5 * 3 = 1.5 in every direction, so the ray along Z stops at 8.5
    // although the Z scale is 1.
    tall->GetTransform().SetLocalScale({1, 3, 1});  // the largest axis scales the radius

    auto* wide = Place("wide", {20, 0, 10})->AddComponent<CapsuleCollider>();
    wide->GetTransform().SetLocalScale({2, 1, 1});  // radius 1, height 2: a sphere of radius 1

    GameObject* turned = Box("turned", {30, 0, 10}, {1, 1, 4});
    // The half length of 2 now points along X and puts the near end at x = 28, 3 from the ray's
    // start at 25.
    turned->GetTransform().SetLocalEulerAngles({0, 90, 0});  // its long side now along X

    auto* offset = AddBox(Place("offset", {40, 0, 10}));
    // The local offset of -1 doubles to -2, so the centre is at z = 8 and the front face, with a
    // half depth of 1, at 7.
    offset->center = {0, 0, -1};
    offset->GetTransform().SetLocalScale(glm::vec3(2));  // the centre scales with the object

    // The objects stand 10 apart along X, so each ray meets its own shape first.
    const struct {
        const char* label;
        glm::vec3 origin;
        glm::vec3 direction;
        float distance;
    } cases[] = {
        {"parent scale", {0, 0, 0}, {0, 0, 1}, 9},
        {"sphere takes the largest axis", {10, 0, 0}, {0, 0, 1}, 8.5f},
        {"capsule radius and height scale apart", {20, 0, 0}, {0, 0, 1}, 9},
        {"capsule end", {17, 0, 10}, {1, 0, 0}, 2},
        {"rotated box", {25, 0, 10}, {1, 0, 0}, 3},
        {"scaled centre", {40, 0, 0}, {0, 0, 1}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    }
    // The bounds are in world space with the parent's scale applied, and extents are half sizes: a
    // unit box under a scale of 2 gives 1.
    const Bounds bounds =
        big->GetTransform().GetChild(0)->GetGameObject().GetComponent<BoxCollider>()->GetBounds();
    EXPECT_TRUE(Near(bounds.center, {0, 0, 10}, 1e-4f));
    EXPECT_TRUE(Near(bounds.extents, glm::vec3(1), 1e-4f));
}

}  // namespace
