// The screen interface drawn by the desktop front end: sprite looks without artwork, fills,
// the looks of a button's states, masks, group alpha, turned elements, and graphics outside
// any canvas drawn in the 3D world.

#include "render_fixture.h"

#include "platform/math/euler.h"

#include <SDL.h>

#include <functional>

namespace {

using namespace engine;
using testsupport::RenderTest;

// Places interface elements at known pixel positions on a black 640 x 360 window, draws a frame
// through the real front end and compares single pixels or pixel counts with the colours expected.
// The set-up builds the camera and a canvas whose units are screen pixels, so the numbers used to
// place an element can also be used to sample it, counted from the bottom-left. Near compares red,
// green and blue but not alpha. The last test leaves the canvas and finds its sample points
// through the camera instead.
class InterfaceRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The black background replaces the fixture's default dark grey; kBlack checks and
        // half-transparent blends rely on it.
        camera = MakeCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
        canvas = MakePixelCanvas();
    }
    Image* MakeImage(glm::vec2 position, glm::vec2 size, glm::vec4 color, std::string sprite = {}) {
        auto* image = MakeRect("Image", canvas->GetRectTransform(), position, size)
                          ->GetGameObject()
                          .AddComponent<Image>();
        image->color = color;
        image->sprite = std::move(sprite);
        return image;
    }
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

const glm::ivec4 kBlack(0, 0, 0, 255);
const glm::ivec4 kRed(255, 0, 0, 255);

// Images are 100 x 100 at (100, 100); each case names points (from the image's bottom-left)
// that show its colour and points that show the background.
TEST_F(InterfaceRenderTest, ImagesAreDrawnFromTheirColourSpriteLookAndFill) {
    struct Case {
        const char* name;
        std::function<void(Image&)> setup;
        std::vector<glm::ivec2> coloured;
        std::vector<glm::ivec2> background;
    };
    // The points sit close to the edges they test. The disc has radius 50 around (50, 50): (50, 3)
    // is 47 away and inside, (8, 8) is about 59 away and outside. A horizontal fill of 0.3 ends at
    // x = 30, between the samples at 25 and 40.
    const std::vector<Case> cases = {
        {"plain", [](Image&) {}, {{1, 1}, {98, 98}, {50, 50}}, {}},
        {"rounded panel", [](Image& i) { i.sprite = "UISprite"; }, {{50, 50}, {50, 2}}, {{1, 1}, {98, 98}}},
        {"disc", [](Image& i) { i.sprite = "Knob"; }, {{50, 50}, {50, 3}}, {{8, 8}, {92, 92}}},
        {"horizontal fill",
         [](Image& i) {
             i.type = ImageType::Filled;
             i.fillMethod = FillMethod::Horizontal;
             i.SetFillAmount(0.3f);
         },
         {{5, 50}, {25, 50}},
         {{40, 50}, {90, 50}}},
        {"radial quarter from the top, clockwise",
         [](Image& i) {
             i.type = ImageType::Filled;
             i.fillMethod = FillMethod::Radial360;
             i.fillOrigin = 2;
             // A quarter turn clockwise from the top covers the top-right quadrant only.
             i.SetFillAmount(0.25f);
         },
         {{75, 75}, {55, 95}, {95, 55}},
         {{25, 75}, {25, 25}, {75, 25}}},
        {"radial three quarters from the bottom, anticlockwise",
         [](Image& i) {
             i.type = ImageType::Filled;
             i.fillMethod = FillMethod::Radial360;
             i.fillOrigin = 0;
             i.fillClockwise = false;
             // Three quarters anticlockwise from the bottom pass through bottom-right, top-right
             // and top-left, leaving the bottom-left quadrant empty.
             i.SetFillAmount(0.75f);
         },
         {{75, 25}, {75, 75}, {25, 75}},
         {{25, 25}}},
    };
    Image* image = MakeImage({100, 100}, {100, 100}, {1, 0, 0, 1});
    for (const Case& c : cases) {
        // One image serves all cases, so what an earlier case changed is put back here. The fill
        // method, origin and amount are not: they carry over, and a new filled case should set the
        // ones it depends on.
        image->sprite.clear();
        image->type = ImageType::Simple;
        image->fillClockwise = true;
        c.setup(*image);
        const auto frame = DrawFrame();
        for (glm::ivec2 p : c.coloured)
            EXPECT_TRUE(Near(Pixel(*frame, 100 + p.x, 100 + p.y), kRed))
                << c.name << " at " << p.x << "," << p.y;
        for (glm::ivec2 p : c.background)
            EXPECT_TRUE(Near(Pixel(*frame, 100 + p.x, 100 + p.y), kBlack))
                << c.name << " at " << p.x << "," << p.y;
    }
}

TEST_F(InterfaceRenderTest, AnIconWithoutArtworkShowsAGlyphOfItsName) {
    MakeImage({100, 100}, {100, 100}, {1, 1, 1, 1}, "icon_settings");
    MakeImage({300, 100}, {100, 100}, {1, 1, 1, 1}, "UISprite");
    const auto frame = DrawFrame();
    // Dark ink on the light icon; none on the plain panel.
    const glm::ivec4 ink(33, 36, 43, 255);
    // The tolerance of 40 admits softened glyph edges but not the black background, whose blue
    // differs from the ink's by 43. The counted area is 80 x 80 pixels, inset 10 from the image's
    // edges.
    EXPECT_GT(CountNear(*frame, ink, 110, 110, 190, 190, 40), 300);
    EXPECT_EQ(CountNear(*frame, ink, 310, 110, 390, 190, 40), 0);
}

TEST_F(InterfaceRenderTest, ButtonsShowTheirPressedAndNotInteractableLooks) {
    Image* image = MakeImage({100, 100}, {200, 100}, {1, 1, 1, 1});
    auto* button = image->GetGameObject().AddComponent<Button>();
    const glm::ivec2 inside(200, 150);
    EXPECT_TRUE(Near(Pixel(*DrawFrame(), inside.x, inside.y), {245, 245, 245, 255}, 12)) << "normal";

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.windowID = app->Window().Id();
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = inside.x;
    // SDL counts y from the top of the window, so 150 from the bottom becomes 360 - 150 = 210.
    down.button.y = kHeight - inside.y;
    SDL_PushEvent(&down);
    ASSERT_TRUE(app->Step(kStep));
    // Captures the frame that Step has just drawn with the button held, without running another.
    EXPECT_TRUE(Near(Pixel(*ScreenCapture::CaptureScreenshotAsTexture(), inside.x, inside.y),
                     {200, 200, 200, 255}, 6))
        << "pressed";
    // The copy keeps the position and button, so the release lands where the press did and the
    // press is over before the button is disabled.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&up);
    ASSERT_TRUE(app->Step(kStep));

    // The expected grey is 0.78 x 0.5 x 255, about 99.
    button->SetInteractable(false);
    // The disabled tint is 0.78 grey at half alpha, over the black background.
    EXPECT_TRUE(Near(Pixel(*DrawFrame(), inside.x, inside.y), {100, 100, 100, 255}, 6)) << "not interactable";
}

TEST_F(InterfaceRenderTest, MasksCutAndGroupsFadeWhatIsUnderThem) {
    RectTransform* viewport = MakeRect("Viewport", canvas->GetRectTransform(), {100, 100}, {100, 100});
    viewport->GetGameObject().AddComponent<RectMask2D>();
    // The content covers 50 to 350 on both axes, beyond the mask's 100 to 200 on every side. The
    // samples at x = 95 and y = 205 are therefore inside the image and black only if the mask cuts
    // it.
    MakeRect("Content", *viewport, {-50, -50}, {300, 300})->GetGameObject().AddComponent<Image>()->color = {
        1, 0, 0, 1};
    RectTransform* faded = MakeRect("Faded", canvas->GetRectTransform(), {400, 100}, {100, 100});
    // The group sits on the parent while the white image is its child, so the grey of 128 shows
    // that alpha reaches descendants.
    faded->GetGameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeRect("Inner", *faded, {0, 0}, {100, 100})->GetGameObject().AddComponent<Image>()->color = {1, 1, 1,
                                                                                                   1};
    const auto frame = DrawFrame();
    EXPECT_TRUE(Near(Pixel(*frame, 150, 150), kRed));
    EXPECT_TRUE(Near(Pixel(*frame, 95, 150), kBlack)) << "cut at the mask's left edge";
    EXPECT_TRUE(Near(Pixel(*frame, 150, 205), kBlack)) << "cut at the mask's top edge";
    EXPECT_TRUE(Near(Pixel(*frame, 450, 150), {128, 128, 128, 255}, 6));
}

TEST_F(InterfaceRenderTest, ATurnedElementIsDrawnTurned) {
    Image* image = MakeImage({270, 130}, {100, 100}, {1, 0, 0, 1});
    RectTransform& rect = image->GetRectTransform();
    // With the pivot in the middle the square turns about its own centre, and the anchored
    // position then names that centre: (270 + 50, 130 + 50).
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({320, 180});
    rect.GetTransform().SetLocalRotation(QuatFromEuler({0, 0, 45}));
    const auto frame = DrawFrame();
    EXPECT_TRUE(Near(Pixel(*frame, 320, 180), kRed));
    // Half the diagonal is about 70.7, so the turned corner reaches y = 250; unturned, the square
    // would end at 230 and leave this point black.
    EXPECT_TRUE(Near(Pixel(*frame, 320, 245), kRed)) << "a corner now points up";
    EXPECT_TRUE(Near(Pixel(*frame, 275, 135), kBlack)) << "the unturned corner is empty";
}

TEST_F(InterfaceRenderTest, GraphicsUnderNoCanvasAreDrawnInTheWorldWhereTheyStand) {
    MakeSun({0, 0, 1});
    // A price tag: 100 x 50 units at a hundredth of a unit each, 2 units in front of the camera.
    auto* tag = GameObject::Create("PriceTag");
    tag->GetTransform().SetPosition({-1, 0, -3});
    // The scale makes the 100 x 50 rect 1 x 0.5 world units.
    tag->GetTransform().SetLocalScale(glm::vec3(0.01f));
    RectTransform& rect = RectTransform::Of(*tag);
    rect.SetSizeDelta({100, 50});
    tag->AddComponent<Image>()->color = {1, 0, 0, 1};
    auto* label = RectTransform::Create("Label", rect);
    label->SetSizeDelta({100, 50});
    auto* text = label->GetGameObject().AddComponent<Text>();
    text->text = "<b>$9.99</b>";
    text->fontSize = 30;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = {1, 1, 1, 1};
    // The tag is placed in world units, so its pixel position comes from the camera rather than
    // from the canvas.
    const glm::vec3 at = camera->WorldToScreenPoint({-1, 0, -3});
    auto frame = DrawFrame();
    EXPECT_TRUE(Near(Pixel(*frame, int(at.x) - 70, int(at.y)), kRed)) << "left of the text";
    // The red tag has no green or blue, so it cannot count as white even at this wide tolerance.
    EXPECT_GT(CountNear(*frame, {255, 255, 255, 255}, int(at.x) - 40, int(at.y) - 20, int(at.x) + 40,
                        int(at.y) + 20, 60),
              50)
        << "the text over the tag";
    // Behind a shelf it is hidden.
    MakeShape("Shelf", PrimitiveMesh::Cube, {-1, 0, -3.5f}, {0, 0, 1, 1});
    // The shelf is a unit cube centred at z = -3.5, so its near face at -4 stands between the
    // camera at -5 and the tag at -3.
    frame = DrawFrame();
    EXPECT_FALSE(Near(Pixel(*frame, int(at.x) - 70, int(at.y)), kRed));
}

}  // namespace
