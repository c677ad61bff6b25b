// The scene and screen helpers: spinner, event relay, facing the camera, safe-area fit and the
// off-screen target marker.

#include "effects/event_handler.h"
#include "effects/look_at_cam.h"
#include "effects/rotate_circle.h"
#include "effects/safe_area_panel.h"
#include "effects/target_indicator.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_test_fixture.h"
#include "support/vector_expect.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

using testsupport::ExpectNear;

class SceneHelpersTest : public testsupport::UiTest {
public:
    Camera* MakeCamera(glm::vec3 at = {0, 0, 0}) {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->GetTransform().SetPosition(at);
        return go->AddComponent<Camera>();
    }
    // Measures pitch from the forward vector instead of Euler angles, which can describe one
    // direction in several ways. A forward of (0, 1, 1) gives atan2(1, 1), or 45 degrees; pointing
    // below the horizon gives a negative result.
    static float Elevation(const Transform& t) {
        const glm::vec3 f = t.Forward();
        return std::atan2(f.y, std::hypot(f.x, f.z)) * 57.29578f;
    }
};

TEST_F(SceneHelpersTest, RotateCircleSpinsInGameTime) {
    // Scale 0 must leave the angle at 0, and scale 2 must give 45 * 2 = 90 degrees after one real
    // second. The component sits on a separate object, so the turn has to reach _Target and not
    // the component's own transform.
    for (const float scale : {0.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        RestartEngine();
        auto* spinner = GameObject::Create("Spinner");
        auto* rotate = GameObject::Create("Driver")->AddComponent<RotateCircle>();
        rotate->_Target = spinner;
        rotate->rotationSpeed = 45;
        Time::SetTimeScale(scale);
        StepSeconds(1);
        EXPECT_NEAR(spinner->GetTransform().EulerAngles().z, 45 * scale, 0.5f);
    }
}

TEST_F(SceneHelpersTest, EventHandlerRelaysItsObjectsLifeAndCopies) {
    std::vector<std::string> raised;
    GameObject* go = GameObject::Create("Relay");
    // The object is inactive while the component is added, so the listeners are in place before
    // the first enable is raised.
    go->SetActive(false);
    auto* relay = go->AddComponent<EventHandler>();
    relay->onStartEvent.AddListener([&] { raised.push_back("start"); });
    relay->onEnableEvent.AddListener([&] { raised.push_back("enable"); });
    relay->onDisableEvent.AddListener([&] { raised.push_back("disable"); });
    go->SetActive(true);
    // Start is raised by a frame, not by SetActive, so without this step the list would lack
    // "start" between the other two.
    StepFrames(1);
    go->SetActive(false);
    EXPECT_EQ(raised, (std::vector<std::string>{"enable", "start", "disable"}));

    // HideItem below is judged by ActiveSelf, so the object must be active again first.
    go->SetActive(true);
    auto* source = MakeImage("Source", Root(), {0, 0}, {10, 10});
    source->sprite = "icon_profile";
    auto* label = MakeRect("Label", Root(), {0, 0}, {10, 10})->GetGameObject().AddComponent<Text>();
    label->text = "THE BREVANT";
    relay->ChangeImage(source);
    relay->ChangeText(label);  // no destinations yet: nothing happens
    relay->myImg = MakeImage("Copy", Root(), {0, 0}, {10, 10});
    relay->myTxt = MakeRect("Greeting", Root(), {0, 0}, {10, 10})->GetGameObject().AddComponent<Text>();
    relay->ChangeImage(source);
    relay->ChangeText(label);
    // A null source must leave the text copied just before it; the check below would fail if it
    // were cleared.
    relay->ChangeText(nullptr);
    EXPECT_EQ(relay->myImg->sprite, "icon_profile");
    EXPECT_EQ(std::string(relay->myTxt->text), "THE BREVANT");

    // HideItem waits real time, so a paused game still hides it.
    Time::SetTimeScale(0);
    relay->HideItem(0.5f);
    // The 0.5 s wait is bracketed: still active after 0.4 s, hidden after 0.6 s, with the time
    // scale at 0 throughout.
    StepSeconds(0.4);
    EXPECT_TRUE(go->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(SceneHelpersTest, LookAtCamTurnsTowardTheTargetWithinItsVerticalLimit) {
    struct Case {
        const char* name;
        glm::vec3 target;
        bool fixY;
        float elevation;  // expected, degrees
        bool turned;
    };
    // A target 4 units away and tan(60°) * 4, about 6.93, units up lies exactly 60 degrees above
    // the horizon.
    const float tan60 = std::tan(60 * 0.017453292f);
    // The 45 degree limit is the component's default, as no test line sets it. A target past the
    // limit is still followed in heading with the pitch held at 45, but one almost overhead (0.05
    // across, 5 up) causes no turn at all.
    const Case cases[] = {
        {"straight above", {0.05f, 5, 0}, false, 0, false},
        {"60 degrees up, limit 45", {0, tan60 * 4, 4}, false, 45, true},
        {"level to the right", {4, 0, 0}, false, 0, true},
        {"fixY", {4, 0, 0}, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        auto* icon = GameObject::Create("Icon")->AddComponent<LookAtCam>();
        GameObject* target = GameObject::Create("Target");
        target->GetTransform().SetPosition(c.target);
        icon->lookTarget = target;
        icon->rotationSpeed = 100;  // the whole turn in one frame
        icon->fixY = c.fixY;
        // Set in every case, though only fixY should use it: the target at +x would need a heading
        // of 90 degrees, so a result of 30 shows that yAngle replaced it.
        icon->yAngle = 30;
        StepFrames(2);
        const Transform& t = icon->GetGameObject().GetTransform();
        // An unturned icon still faces +z, the forward direction of an identity rotation.
        if (!c.turned) {
            ExpectNear(t.Forward(), {0, 0, 1});
            continue;
        }
        if (c.fixY) {
            EXPECT_NEAR(t.LocalEulerAngles().y, 30, 1e-2f);
        } else {
            EXPECT_NEAR(Elevation(t), c.elevation, 0.05f);
            // Heading is compared with the vertical part removed, because a limited pitch makes
            // the full direction differ from the target's. Both flattened vectors must be non-zero
            // here, or normalize would yield NaN.
            ExpectNear(glm::normalize(glm::vec3(t.Forward().x, 0, t.Forward().z)),
                       glm::normalize(glm::vec3(c.target.x, 0, c.target.z)));
        }
    }
    // A plane normal too short to normalise projects nothing.
    ExpectNear(LookAtCam::ProjectPointOnPlane({0, 1e-6f, 0}, {0, 0, 0}, {1, 2, 3}), {1, 2, 3});
    // The normal has length 2, so it must be normalised first. The point is 4 above the plane y =
    // 1 and lands on (1, 1, 3); using the raw normal would overshoot to y = -11.
    ExpectNear(LookAtCam::ProjectPointOnPlane({0, 2, 0}, {0, 1, 0}, {1, 5, 3}), {1, 1, 3});
}

TEST_F(SceneHelpersTest, SafeAreaPanelFollowsTheChosenSidesOnce) {
    Screen::SetSize(1000, 500);
    struct Case {
        SetSide side;
        ScreenRect safe;
        glm::vec2 min, max;
    };
    // The rectangles are x, y, width, height in pixels. Expected minimum anchors are 0.7 of the
    // screen fraction and maximum anchors 1.01 of it: a left inset of 100 / 1000 gives 0.07, and a
    // right edge at 900 / 1000 gives 0.909. Each rectangle is inset only on its chosen sides, so
    // the other anchors come out at 0 and 1.01.
    const Case cases[] = {
        {SetSide::L, {100, 0, 900, 500}, {0.07f, 0}, {1.01f, 1.01f}},
        {SetSide::R, {0, 0, 900, 500}, {0, 0}, {0.909f, 1.01f}},
        {SetSide::LR, {100, 0, 800, 500}, {0.07f, 0}, {0.909f, 1.01f}},
        {SetSide::TB, {0, 50, 1000, 400}, {0, 0.07f}, {1.01f, 0.909f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        auto* panel =
            MakeRect("Panel", Root(), {0, 0}, {100, 100})->GetGameObject().AddComponent<SafeAreaPanel>();
        panel->setSide = c.side;
        panel->RefreshPanel(c.safe);
        const RectTransform& rect = *RectTransform::Find(panel->GetGameObject());
        EXPECT_NEAR(rect.AnchorMin().x, c.min.x, 1e-4f);
        EXPECT_NEAR(rect.AnchorMin().y, c.min.y, 1e-4f);
        EXPECT_NEAR(rect.AnchorMax().x, c.max.x, 1e-4f);
        EXPECT_NEAR(rect.AnchorMax().y, c.max.y, 1e-4f);
    }
    // On its first frame it takes the device's safe area, and only then.
    Screen::SetSafeArea({100, 0, 900, 500});
    auto* panel =
        MakeRect("Fitted", Root(), {0, 0}, {100, 100})->GetGameObject().AddComponent<SafeAreaPanel>();
    StepFrames(1);
    // Following this second area would move the anchor to 0.3 * 0.7 = 0.21, so staying at 0.07
    // proves that it is ignored. The default setSide has to cover the left side for either value
    // to appear.
    Screen::SetSafeArea({300, 0, 700, 500});
    StepFrames(1);
    EXPECT_NEAR(RectTransform::Find(panel->GetGameObject())->AnchorMin().x, 0.07f, 1e-4f);
}

TEST_F(SceneHelpersTest, TargetIndicatorFollowsOnScreenAndPointsFromTheEdge) {
    Camera* camera = MakeCamera();
    RectTransform* markerRect = MakeRect("Marker", Root(), {0, 0}, {60, 60});
    auto* marker = markerRect->GetGameObject().AddComponent<TargetIndicator>();
    marker->TargetIndicatorImage = markerRect->GetGameObject().AddComponent<Image>();
    marker->OffScreenTargetIndicator = MakeImage("Arrow", *markerRect, {0, 0}, {40, 40});
    marker->OutOfSightOffset = 60;
    marker->setRotation = true;
    GameObject* target = GameObject::Create("Target");
    marker->InitialiseTargetIndicator(target, camera, canvas);
    // The canvas's size times its scale is the screen in pixels.
    const float s = Root().GetTransform().LocalScale().x;
    EXPECT_NEAR(Root().Size().x * s, float(Screen::Width()), 0.5f);
    EXPECT_NEAR(Root().Size().y * s, float(Screen::Height()), 0.5f);
    const float w = float(Screen::Width()), h = float(Screen::Height());
    // OutOfSightOffset is in canvas units while positions are compared in pixels, hence the scale.
    const float inset = 60 * s;

    struct Case {
        const char* name;
        glm::vec3 at;
        bool onScreen;
        glm::vec2 expected;  // the marker's screen position
        float arrow;         // the arrow's z angle when off screen, degrees in [0, 360)
    };
    // The camera looks along +z from the origin, so a negative z is behind it. Arrow angles run
    // counter-clockwise from up, making 270 point right. A target straight behind has no sideways
    // direction and is sent to the top edge. NaN marks a coordinate that the case leaves
    // unchecked.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true, {w / 2, h / 2}, 0},
        {"behind, to the right", {3, 0, -10}, false, {w - inset, h / 2}, 270},
        {"straight behind", {0, 0, -10}, false, {w / 2, h - inset}, 0},
        {"far right ahead", {100, 1, 10}, false, {w - inset, std::nan("")}, 270},
        {"far up ahead", {1, 100, 10}, false, {std::nan(""), h - inset}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->GetTransform().SetPosition(c.at);
        StepFrames(1);
        const glm::vec3 p = markerRect->GetTransform().Position();
        if (!std::isnan(c.expected.x)) {
            EXPECT_NEAR(p.x, c.expected.x, 0.5f);
        }
        if (!std::isnan(c.expected.y)) {
            EXPECT_NEAR(p.y, c.expected.y, 0.5f);
        }
        // The arrow and the marker's own image are exclusive. The arrow is a child object that is
        // switched active or inactive, while the image is only enabled or disabled, since
        // deactivating its object would hide the arrow too.
        EXPECT_EQ(marker->OffScreenTargetIndicator->GetGameObject().ActiveSelf(), !c.onScreen);
        EXPECT_EQ(marker->TargetIndicatorImage->Enabled(), c.onScreen);
        if (!c.onScreen) {
            const float z = marker->OffScreenTargetIndicator->GetTransform().EulerAngles().z;
            // DeltaAngle handles the wrap, so 359 counts as 1 degree from 0. The tolerance also
            // covers the slight tilt of the far targets: 1 up for 100 across is about 0.6 degrees.
            EXPECT_NEAR(DeltaAngle(z, c.arrow), 0, 2.0f) << z;
        }
    }
}

}  // namespace
