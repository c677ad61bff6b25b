// The developer tools: the ballistic preview and flight, the curved move and the screenshot.

#include "devtools/projectile.h"
#include "devtools/quadratic_curve.h"
#include "devtools/take_screenshot.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_fixture.h"
#include "support/vector_expect.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

using testsupport::ExpectNear;
constexpr float g = -9.81f;

TEST(ProjectilePathTest, PassesTheTargetAndPeaksAtTheHeight) {
    struct Case {
        const char* name;
        glm::vec3 d;
        float angleSign;  // 1 up-right, 0 a right angle, -1 negative
    };
    const Case cases[] = {
        {"ahead and up", {6, 2, 0}, 1},
        {"ahead and down", {5, -1, 0}, 1},
        {"straight above", {0, 3, 0}, 0},
        {"to the left", {-4, 1, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The height asked for lies above both the start and the target, or the flight could not
        // reach it. For the target (5, -1) the distance is about 5.1, so h is about -1 + 2.55 =
        // 1.55.
        const float h = std::max(c.d.y + glm::length(c.d) * 0.5f, 0.01f);
        const Projectile::Path p = Projectile::CalculatePathWithHeight(c.d, h, g);
        // Steps this fine put a sample within half a millisecond of the top, so the highest sample
        // can stand for the true peak below.
        const std::vector<glm::vec3> points = Projectile::PathPoints({0, 0, 0}, p, 0.001f, g);
        ExpectNear(points.back(), {c.d.x, c.d.y, 0}, 1e-3f);
        float peak = -1e9f;
        for (const glm::vec3& point : points) peak = std::max(peak, point.y);
        EXPECT_NEAR(peak, h, 1e-3f);
        if (c.angleSign == 0) {
            EXPECT_NEAR(p.angle, 3.14159265f / 2, 1e-5f);
        } else {
            // A flight to the left has both a negative angle and a negative speed: the signs
            // cancel in the vertical part and leave the horizontal part negative.
            EXPECT_EQ(p.angle > 0, c.angleSign > 0);
            EXPECT_EQ(p.v0 > 0, c.angleSign > 0);
        }
    }
}

TEST(ProjectilePathTest, PreviewPointCounts) {
    // A flight of exactly 4 steps has 4 points below its time and the end point.
    const Projectile::Path exact{1, 0.5f, 1};
    EXPECT_EQ(Projectile::PathPoints({0, 0, 0}, exact, 0.25f, g).size(), 5u);
    // Samples at 0, 0.1 and 0.2 s plus the end point make 4. Rounding in 3 x 0.1 must not add a
    // sample at 0.3 s next to the end point.
    EXPECT_EQ(Projectile::PathPoints({0, 0, 0}, {1, 0.5f, 0.3f}, 0.1f, g).size(), 4u);
    // A step of 0 is taken as 0.01 s.
    EXPECT_EQ(Projectile::PathPoints({0, 0, 0}, exact, 0, g).size(), 101u);
    for (const glm::vec3& point : Projectile::PathPoints({1, 2, 3}, exact, 0.3f, g)) EXPECT_EQ(point.z, 3);
}

class DevToolsTest : public testsupport::EngineTest {
protected:
    // Presses the key for one frame. The release is only queued, so it takes effect in the next
    // frame a test steps; without it the key would stay down for the next call.
    void Space() {
        Input::QueueKey(KeyCode::Space, true);
        StepFrames(1);
        Input::QueueKey(KeyCode::Space, false);
    }
};

// With zero gravity nothing brings the ball back down, so no path exists. The component must log
// that and leave the line empty and the ball at the origin, even after ten more frames.
TEST_F(DevToolsTest, ProjectileWithoutDownwardGravityDrawsAndFliesNothing) {
    Physics::SetGravity({0, 0, 0});
    auto* ball = GameObject::Create("Ball")->AddComponent<Projectile>();
    ball->firePoint = &GameObject::Create("Fire")->GetTransform();
    Transform& target = GameObject::Create("Target")->GetTransform();
    target.SetPosition({4, 1, 0});
    ball->targetPoint = &target;
    ball->_Line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    Space();
    StepFrames(10);
    EXPECT_EQ(ball->_Line->PositionCount(), 0);
    ExpectNear(ball->GetGameObject().GetTransform().Position(), {0, 0, 0});
    EXPECT_TRUE(LogContains("has no path"));
}

TEST_F(DevToolsTest, QuadraticCurveRunsFromEndToEndAndRestartsOnSpace) {
    auto* curve = GameObject::Create("Curve")->AddComponent<QuadraticCurve>();
    Transform& a = GameObject::Create("A")->GetTransform();
    Transform& b = GameObject::Create("B")->GetTransform();
    b.SetPosition({8, 0, 0});
    Transform& cube = GameObject::Create("Cube")->GetTransform();
    curve->pointA = &a;
    curve->pointB = &b;
    curve->_Height = 3;
    curve->_Target = &cube;
    ExpectNear(curve->Evaluate(0), {0, 0, 0});
    // The height lifts the middle control point to (4, 3), and a quadratic curve passes halfway to
    // it: 0.5 * 3 = 1.5. Past the end, as at 2 below, the parameter is held at 1.
    ExpectNear(curve->Evaluate(0.5f), {4, 1.5f, 0});
    ExpectNear(curve->Evaluate(2), {8, 0, 0});
    EXPECT_TRUE(curve->ScenePoints().empty()) << "no centre point";
    curve->centerPoint = &a;
    EXPECT_EQ(curve->ScenePoints().size(), 20u);

    Space();
    // The 2 s of waiting are over and the cube has been moving for about half a second, so it must
    // be between the ends, clear of both.
    StepSeconds(2.5);
    EXPECT_GT(cube.Position().x, 0.5f);
    EXPECT_LT(cube.Position().x, 7.5f);
    Space();  // starts again: 2 s of waiting first
    // The second press also stops the first run: the cube has to stay where it was caught, not
    // jump to the start or carry on, for as long as the wait lasts.
    const glm::vec3 held = cube.Position();
    StepSeconds(1.5);
    ExpectNear(cube.Position(), held);
    // That makes 3.5 s since the press, enough for the wait and the whole move.
    StepSeconds(2);
    ExpectNear(cube.Position(), {8, 0, 0}, 0.05f);
}

TEST_F(DevToolsTest, ScreenshotsTakeTheNextFreeNumberAndNeedNoModel) {
    // Two one-byte files take the numbers 1 and 2, so the first picture must be number 3. That
    // file then exists, which pushes the second picture to 4.
    for (const char* taken : {"Img_1.png", "Img_2.png"}) std::ofstream(DataDir() + "/" + taken) << "x";
    auto* camera = GameObject::Create("ShotCamera")->AddComponent<Camera>();
    auto* shot = GameObject::Create("Shot")->AddComponent<TakeScreenshot>();
    shot->mainCam = camera;
    shot->imgWidth = 108;
    shot->imgHeight = 192;
    StepFrames(1);
    Space();
    StepFrames(2);
    EXPECT_TRUE(std::filesystem::exists(DataDir() + "/Img_3.png"));
    // The missing model is logged, yet the picture above was still written.
    EXPECT_TRUE(LogContains("no mesh"));
    Space();
    StepFrames(2);
    EXPECT_TRUE(std::filesystem::exists(DataDir() + "/Img_4.png"));
    EXPECT_TRUE(LogContains("File Save to " + DataDir() + "/Img_4.png"));
    EXPECT_TRUE(LogContains("imagesBytes="));
    EXPECT_TRUE(LogContains(" screenImage.width108 texelSize"));
}

}  // namespace
