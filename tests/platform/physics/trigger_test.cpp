/*
 * Checks which objects hear trigger stays and exits, how often, and what ends an overlap. The
 * fixture builds one trigger box with a gravity-free body inside it, each carrying a recorder that
 * tallies callbacks under the other object's name, and the tests step the simulation and compare
 * the tallies. Two tests work on that pair by moving it or removing one side. The third places its
 * own objects at x = 10 and x = 20, clear of the pair at the origin.
 */
#include "physics_scene.h"
#include "platform/physics/collider.h"
#include "support/engine_fixture.h"

#include <functional>
#include <map>

using namespace engine;
using namespace physicstest;

namespace {

// Counts trigger callbacks by the other collider's object name.
class Recorder : public Behaviour {
public:
    // Reading a name with [] adds it at zero, so a test may ask for an object that was never heard
    // of. Objects with the same name share one count.
    std::map<std::string, int> stays;
    std::map<std::string, int> exits;
    int Stays() const { return Sum(stays); }
    int Exits() const { return Sum(exits); }

protected:
    void OnTriggerStay(Collider& other) override { ++stays[other.GetGameObject().Name()]; }
    void OnTriggerExit(Collider& other) override { ++exits[other.GetGameObject().Name()]; }

private:
    static int Sum(const std::map<std::string, int>& counts) {
        int total = 0;
        for (const auto& [name, count] : counts) total += count;
        return total;
    }
};

// Fixed steps run so far.
int FixedSteps() {
    // Rounds because summed float time can land just under a multiple: 0.4999999 / 0.02 is
    // 24.999995, which a plain cast would cut to 24 instead of 25.
    return static_cast<int>(std::lround(Ctx().time.fixedTime / 0.02));
}

class TriggerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetUpScene();
    }
    // A static trigger zone with a body (no gravity) inside it, each with a recorder.
    void SetUpScene() {
        zone = Box("zone", {0, 0, 0}, glm::vec3(2));
        zone->GetComponent<BoxCollider>()->isTrigger = true;
        zoneLog = zone->AddComponent<Recorder>();
        body = BodyBox("visitor", {0, 0, 0}, false);
        visitorLog = body->GetGameObject().AddComponent<Recorder>();
        // TearDownScene destroys through these refs, because a test case may already have
        // destroyed one of the objects behind the raw pointers.
        zoneRef = zone;
        visitorRef = &body->GetGameObject();
    }
    void TearDownScene() {
        Destroy(zoneRef);
        Destroy(visitorRef);
        // This frame runs between the old pair and the next one, since a leftover "visitor" would
        // add to the same tally as the new one.
        StepFrames(1);
    }
    GameObject* zone = nullptr;
    Recorder* zoneLog = nullptr;
    Rigidbody* body = nullptr;
    Recorder* visitorLog = nullptr;
    Ref<GameObject> zoneRef;
    Ref<GameObject> visitorRef;
};

TEST_F(TriggerTest, StayEveryFixedStepOnBothSidesThenOneExitOnLeaving) {
    StepSeconds(0.5);
    // 0.5 s at 0.02 s a step is about 25 steps. The pair overlaps from its creation, so stays must
    // match the step count exactly.
    const int steps = FixedSteps();
    ASSERT_GT(steps, 20);
    EXPECT_EQ(zoneLog->stays["visitor"], steps);
    EXPECT_EQ(visitorLog->stays["zone"], steps);
    EXPECT_EQ(zoneLog->Exits(), 0);

    body->GetTransform().SetPosition({5, 0, 0});
    // About ten steps, so an exit sent again on each step would show as a count above 1.
    StepSeconds(0.2);
    EXPECT_EQ(zoneLog->exits["visitor"], 1);
    EXPECT_EQ(visitorLog->exits["zone"], 1);
    EXPECT_EQ(zoneLog->stays["visitor"], steps) << "no stay after leaving";

    body->GetTransform().SetPosition({0, 1.4f, 0});  // overlapping the zone's top by 0.1
    // Coming back must start the stays again on top of the old count, even though the exit has
    // already been sent.
    StepSeconds(0.1);
    EXPECT_GT(zoneLog->stays["visitor"], steps);
}

TEST_F(TriggerTest, ExitWhenEitherSideIsDisabledDeactivatedOrDestroyed) {
    const struct {
        const char* label;
        bool zoneSide;  // which side goes; the other must hear the exit
        std::function<void(GameObject&)> remove;
    } cases[] = {
        {"visitor's collider disabled", false,
         [](GameObject& go) { go.GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"visitor deactivated", false, [](GameObject& go) { go.SetActive(false); }},
        {"visitor destroyed", false, [](GameObject& go) { Destroy(&go); }},
        {"visitor destroyed later", false, [](GameObject& go) { Destroy(&go, 0.1f); }},
        {"visitor's collider destroyed", false,
         [](GameObject& go) { Destroy(go.GetComponent<BoxCollider>()); }},
        {"zone destroyed", true, [](GameObject& go) { Destroy(&go); }},
        {"zone's collider disabled", true,
         [](GameObject& go) { go.GetComponent<BoxCollider>()->SetEnabled(false); }},
    };
    // Every case starts from a live overlap, removes one side and listens on the other: one exit,
    // then silence.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StepSeconds(0.1);
        Recorder* survivor = c.zoneSide ? visitorLog : zoneLog;
        const std::string gone = c.zoneSide ? "zone" : "visitor";
        ASSERT_GT(survivor->stays[gone], 0);
        c.remove(c.zoneSide ? *zone : body->GetGameObject());
        // Longer than the 0.1 s delay of the "destroyed later" case, so its exit also falls inside
        // this wait.
        StepSeconds(0.3);
        EXPECT_EQ(survivor->exits[gone], 1);
        // Read only after the exit, because a delayed destroy lets stays go on for a while after
        // the removal call.
        const int stays = survivor->stays[gone];
        StepSeconds(0.1);
        EXPECT_EQ(survivor->stays[gone], stays);

        // A new pair gives each case empty tallies; otherwise the second case would find the first
        // one's exit still counted.
        TearDownScene();
        SetUpScene();
    }
}

TEST_F(TriggerTest, OverlapsCountOnlyWhenABodyTakesPart) {
    // A static trigger on a static collider (a floor zone under a wall) reports nothing; a
    // trigger carried on a kinematic body (a piece being placed) reports the wall.
    GameObject* wall = Box("wall", {10, 0, 0}, {1, 3, 1});
    auto* wallLog = wall->AddComponent<Recorder>();
    // Spans 8 to 12 on X, so it holds the whole wall, yet neither of them has a body.
    GameObject* floorZone = Box("floorZone", {10, 0, 0}, glm::vec3(4));
    floorZone->GetComponent<BoxCollider>()->isTrigger = true;
    GameObject* piece = Place("piece", {20, 0, 0});
    auto* pieceLog = piece->AddComponent<Recorder>();
    piece->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* outline = Box("outline", {20, 0, 0}, glm::vec3(1), &piece->GetTransform());
    outline->GetComponent<BoxCollider>()->isTrigger = true;
    auto* outlineLog = outline->AddComponent<Recorder>();
    StepSeconds(0.1);
    EXPECT_EQ(wallLog->Stays(), 0);

    // Moves the outline to 10 to 11 on X, overlapping the wall (9.5 to 10.5) and lying inside the
    // floor zone.
    piece->GetTransform().SetPosition({10.5f, 0, 0});
    StepSeconds(0.1);
    EXPECT_GT(wallLog->stays["outline"], 0);
    EXPECT_GT(outlineLog->stays["wall"], 0);
    EXPECT_GT(outlineLog->stays["floorZone"], 0) << "two triggers, one on a body";
    EXPECT_EQ(pieceLog->stays["wall"], outlineLog->stays["wall"]) << "the body's object hears its colliders";
}

}  // namespace
