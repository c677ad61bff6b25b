/*
 * Checks scene loading and the building of objects from templates. Scenes and templates are
 * registered as builder functions under a name; loading or instantiating runs the builder, and
 * Awake follows once it has set its fields. The shared trace shows the order of old and new
 * callbacks.
 */
#include "platform/core/engine.h"
#include "support/engine_fixture.h"
#include "trace_behaviour.h"

#include <gmock/gmock.h>

using namespace engine;
using testsupport::Trace;

namespace {

class Keeper : public Behaviour {
protected:
    // Marked in Awake, so the object is already kept before any later load can remove it.
    void Awake() override { DontDestroyOnLoad(&GetGameObject()); }
};

class ScenesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Trace().clear();
        SceneManager::RegisterScene("One", [] {
            // The label is set after AddComponent, yet the trace shows "one.Awake", so Awake must
            // wait until the builder is done.
            GameObject::Create("one")->AddComponent<testsupport::TraceBehaviour>()->label = "one";
            GameObject::Create("keeper")->AddComponent<Keeper>();
        });
        SceneManager::RegisterScene("Two", [] {
            GameObject::Create("two")->AddComponent<testsupport::TraceBehaviour>()->label = "two";
        });
    }
};

TEST_F(ScenesTest, LoadingReplacesTheSceneAtTheEndOfTheFrameAndKeptObjectsSurvive) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    EXPECT_THAT(Trace(), ::testing::ElementsAre("one.Awake", "one.OnEnable"));
    Ref<GameObject> keeper(GameObject::Find("keeper"));

    Trace().clear();
    SceneManager::LoadScene("Two");
    // The load is only requested so far; the old scene still gets its full frame.
    EXPECT_NE(GameObject::Find("one"), nullptr);
    StepFrames(1);
    // The old scene is torn down before the new one wakes. The new object's Start is absent, as it
    // belongs to the next frame.
    EXPECT_THAT(Trace(), ::testing::ElementsAre("one.Start", "one.Update", "one.LateUpdate", "one.OnDisable",
                                                "one.OnDestroy", "two.Awake", "two.OnEnable"));
    EXPECT_EQ(GameObject::Find("one"), nullptr);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");

    SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(LogContains("'Nowhere'"));
    StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
}

TEST_F(ScenesTest, InstantiateBuildsATemplateAtAPoseAndRunsAwakeAfterItsFieldsAreSet) {
    Templates::Register("Crate", [] {
        auto* go = GameObject::Create("Crate");
        GameObject::Create("Lid", &go->GetTransform());
        go->AddComponent<testsupport::TraceBehaviour>()->label = "crate";
        return go;
    });
    auto* parent = GameObject::Create("shelf");
    parent->GetTransform().SetPosition({1, 0, 0});
    // The position is in world space and the quaternion, written w first, is the identity. With
    // the parent at x = 1, the world position (1, 2, 3) becomes the local (0, 2, 3).
    GameObject* crate = Instantiate("Crate", {1, 2, 3}, glm::quat(1, 0, 0, 0), &parent->GetTransform());
    ASSERT_NE(crate, nullptr);
    EXPECT_THAT(Trace(), ::testing::ElementsAre("crate.Awake", "crate.OnEnable"));
    EXPECT_EQ(crate->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(crate->GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(crate->GetTransform().LocalPosition(), glm::vec3(0, 2, 3));
    EXPECT_EQ(crate->GetTransform().ChildCount(), 1u);

    EXPECT_EQ(Instantiate("Nothing"), nullptr);
    EXPECT_TRUE(LogContains("'Nothing'"));
}

}  // namespace
