/*
 * Checks the entrance animation that UIAnimationsManager plays when its panel is enabled: items
 * pop from scale 0 to 1 in turn, optionally fading or spinning, and the non-scaling items appear
 * at the end. The fixture builds the panel inactive, lets a test configure it, then activates it
 * and steps time by hand. Tests read the resulting active flags, scales, colours and tweens. Those
 * that build more than once must restart the engine and clear the item list before each build.
 */
#include "effects/ui_animations_manager.h"

#include "platform/core/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"
#include "support/vector_expect.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using AnimationType = UIAnimationsManager::AnimationType;

namespace {

// The alpha is deliberately below 1, so a fade that ended fully opaque instead of at the image's
// own colour would fail.
constexpr glm::vec4 kAuthored{0.2f, 0.4f, 0.8f, 0.9f};

class UIAnimationsManagerTest : public testsupport::EngineTest {
protected:
    // A test panel, built inactive as a scene builds it, with three items that pop and one that
    // does not; `configure` sets the entrance before the panel is shown.
    void Build(const std::function<void(UIAnimationsManager&)>& configure, int scalable = 3) {
        BuildScope scope;
        RectTransform* panelRect = RectTransform::Create("Panel");
        panel = &panelRect->GetGameObject();
        // Enabling starts the entrance, so the panel must be inactive before the component is
        // added; otherwise it could run with empty lists and default settings.
        panel->SetActive(false);
        anim = panel->AddComponent<UIAnimationsManager>();
        for (int i = 0; i < scalable; ++i) {
            RectTransform* item = RectTransform::Create("Item" + std::to_string(i), *panelRect);
            item->GetGameObject().AddComponent<Image>()->color = kAuthored;
            // Entries are appended and never removed here. After an engine restart the old
            // pointers refer to objects of the previous run, which is why looping tests clear this
            // list first.
            items.emplace_back(&item->GetGameObject());
            anim->scaleAbleItems.emplace_back(&item->GetGameObject());
        }
        fixed = &RectTransform::Create("Ok", *panelRect)->GetGameObject();
        anim->nonScaleAbleItems.emplace_back(fixed);
        configure(*anim);
    }
    void Show() { panel->SetActive(true); }
    bool Active(int i) const { return items[i]->ActiveSelf(); }
    // Reads x alone as the measure of the pop; y and z are not checked.
    float Scale(int i) const { return items[i]->GetTransform().LocalScale().x; }
    glm::vec4 Colour(int i) const { return items[i]->GetComponent<Image>()->color; }
    static void ExpectColour(glm::vec4 actual, glm::vec4 expected) {
        testsupport::ExpectNear(glm::vec3(actual), glm::vec3(expected), 1e-3f);
        EXPECT_NEAR(actual.w, expected.w, 1e-3f);
    }

    GameObject* panel = nullptr;
    UIAnimationsManager* anim = nullptr;
    std::vector<GameObject*> items;
    GameObject* fixed = nullptr;
};

TEST_F(UIAnimationsManagerTest, ItemsPopInOneAfterAnotherAndTheFixedOnesAtTheEnd) {
    Build([](UIAnimationsManager&) {});
    Show();
    // The first item shows inside the enable; each next one 0.3 s later.
    EXPECT_TRUE(Active(0));
    EXPECT_FALSE(Active(1));
    EXPECT_FLOAT_EQ(Scale(0), 0);
    EXPECT_FALSE(fixed->ActiveSelf());
    struct Step {
        double at;
        int shown;
        bool fixedShown;
    };
    // With three items at 0, 0.3 and 0.6 s, the fixed one takes the next slot at 0.9 s.
    const Step steps[] = {{0.3, 2, false}, {0.6, 3, false}, {0.9, 3, true}};
    double now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "at " << s.at);
        // Each check lands one step after the due time, which avoids a tie on the exact frame.
        // Because now includes that extra step, it does not build up: the waits are 0.3 + kStep,
        // then 0.3 and 0.3.
        StepSeconds(s.at - now + kStep);
        now = s.at + kStep;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(i), i < s.shown) << i;
        EXPECT_EQ(fixed->ActiveSelf(), s.fixedShown);
    }
    StepSeconds(1);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Scale(i), 1) << i;
}

TEST_F(UIAnimationsManagerTest, WithoutAnyLiveScalableItemTheFixedOnesStayHidden) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "items destroyed" : "empty list");
        RestartEngine();
        items.clear();
        Build([](UIAnimationsManager&) {}, destroyed ? 2 : 0);
        if (destroyed) {
            for (GameObject* item : items) Destroy(item);
            // Lets the destruction take effect before the panel is shown, so the list holds
            // entries whose objects are gone.
            StepFrames(1);
        }
        Show();
        // Two items would otherwise bring the fixed one in at 0.6 s, so 2 s is ample to catch it
        // appearing.
        StepSeconds(2);
        EXPECT_FALSE(fixed->ActiveSelf());
    }
}

TEST_F(UIAnimationsManagerTest, SpinFadeAndTimeBases) {
    struct Case {
        const char* name;
        std::function<void(UIAnimationsManager&)> configure;
        float timeScale;
        double wait;
        float scale;                      // item 0's scale after the wait
        std::optional<glm::vec4> colour;  // item 0's colour after the wait
        float spinZ;                      // item 0's z angle after the wait
    };
    const auto spinAndFade = [](UIAnimationsManager& a) {
        a.ignoreTime = true;
        a.alphaChange = true;
        a.animationType = AnimationType::forthAnimType;
    };
    // A scaleTime of 0.5 finishes the pop before the earliest check at 0.8 s, so the scale reads 1
    // even where the fade is unfinished.
    const auto fade = [](float appear) {
        return [appear](UIAnimationsManager& a) {
            a.alphaChange = true;
            a.appearTime = appear;
            a.scaleTime = 0.5f;
        };
    };
    // The two fade lengths tell a square from a plain duration: appearTime 2 must still be fading
    // at 3.5 s and be done by 4.1 s, since it lasts 4 s. With appearTime 1 both readings would
    // give 1 s.
    const Case cases[] = {
        // Real-time pops and fades go on at time scale 0; the spin is game time and stands.
        {"ignoreTime paused", spinAndFade, 0, 1.5, 1, kAuthored, 0},
        {"game time paused", [](UIAnimationsManager& a) { a.alphaChange = true; }, 0, 1.5, 0,
         glm::vec4(glm::vec3(kAuthored), 0), 0},
        // The fade lasts appearTime² seconds and ends at the image's authored colour.
        {"fade 1 unfinished", fade(1), 1, 0.8, 1, std::nullopt, 0},
        {"fade 1", fade(1), 1, 1.05, 1, kAuthored, 0},
        {"fade 2 unfinished", fade(2), 1, 3.5, 1, std::nullopt, 0},
        {"fade 2", fade(2), 1, 4.1, 1, kAuthored, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        items.clear();
        Build(c.configure, 1);
        // The first item starts inside Show, so the time scale has to be set before it.
        Time::SetTimeScale(c.timeScale);
        Show();
        StepSeconds(c.wait);
        EXPECT_NEAR(Scale(0), c.scale, 1e-3f);
        if (c.colour) {
            ExpectColour(Colour(0), *c.colour);
        } else {
            // Without an exact colour the fade must be under way: alpha above 0.1 but below 0.9 -
            // 0.05 = 0.85.
            EXPECT_GT(Colour(0).w, 0.1f);
            EXPECT_LT(Colour(0).w, kAuthored.w - 0.05f);
        }
        EXPECT_NEAR(items[0]->GetTransform().LocalEulerAngles().z, c.spinZ, 1e-2f);
    }
}

TEST_F(UIAnimationsManagerTest, SpinTargetsTheChosenAxisOnly) {
    struct Case {
        AnimationType type;
        char axis;
    };
    for (const Case c : {Case{AnimationType::secondAnimType, 'x'}, Case{AnimationType::thirdAnimType, 'y'},
                         Case{AnimationType::forthAnimType, 'z'}}) {
        SCOPED_TRACE(c.axis);
        RestartEngine();
        items.clear();
        Build([&](UIAnimationsManager& a) { a.animationType = c.type; }, 1);
        Show();
        Tween* spin = nullptr;
        // An item can hold several tweens, such as its pop, so the spin is picked out by kind. No
        // frame is stepped first, which means the tween must exist as soon as the panel is
        // enabled.
        for (Tween* tween : items[0]->GetComponents<Tween>())
            if (tween->Kind() == TweenKind::rotate) spin = tween;
        ASSERT_NE(spin, nullptr);
        const TweenOptions& o = spin->Options();
        EXPECT_EQ(o.x.has_value(), c.axis == 'x');
        EXPECT_EQ(o.y.has_value(), c.axis == 'y');
        EXPECT_EQ(o.z.has_value(), c.axis == 'z');
        // Unset axes count as 0, so the sum is the chosen axis's own value: 1440 degrees, or four
        // full turns.
        EXPECT_FLOAT_EQ(o.x.value_or(0) + o.y.value_or(0) + o.z.value_or(0), 1440);
        EXPECT_EQ(o.easeType, EaseType::linear);
        EXPECT_FALSE(o.ignoreTimeScale);
    }
}

TEST_F(UIAnimationsManagerTest, DisablingStopsTheEntranceEnablingAndLoopingRestartIt) {
    Build([](UIAnimationsManager& a) {
        a.inLoop = true;
        a.loopDelay = 2;
    });
    Show();
    StepSeconds(0.1);
    panel->SetActive(false);
    // Item 1 was due at 0.3 s, so it would show during this second if the disable had not stopped
    // the entrance.
    StepSeconds(1);
    EXPECT_FALSE(Active(1));
    EXPECT_FALSE(fixed->ActiveSelf());
    panel->SetActive(true);
    EXPECT_TRUE(Active(0));
    EXPECT_FALSE(Active(1));
    EXPECT_NEAR(Scale(0), 0, 1e-3f);
    // Game time counted toward the loop survives the disable: 0.1 s before it, 1.85 s since.
    StepSeconds(1.85);
    EXPECT_TRUE(fixed->ActiveSelf());
    EXPECT_TRUE(Active(2));
    // The loop count goes from 1.95 to 2.05 s, just past loopDelay. Had the disable reset it, it
    // would stand at 1.95 and the fixed item would still be showing.
    StepSeconds(0.1);
    // The loop re-ran: items hidden again, the first popping anew.
    EXPECT_FALSE(fixed->ActiveSelf());
    EXPECT_FALSE(Active(2));
    EXPECT_LT(Scale(0), 0.5f);
}

}  // namespace
