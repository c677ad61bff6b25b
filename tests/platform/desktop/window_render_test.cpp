// The window as the engine sees it: the screen size and safe area follow it, screenshots are
// the last frame as PNG, and cameras with a target texture draw into it.

#include "render_fixture.h"

#include "platform/render/render_texture.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::RenderTest;

class WindowRenderTest : public RenderTest {
protected:
    void ConfigureApp(DesktopOptions& options) override { options.safeAreaInsets = glm::vec4(40, 0, 40, 20); }
};

TEST_F(WindowRenderTest, TheScreenAndItsSafeAreaFollowTheWindow) {
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);
    // Insets left, top, right, bottom become a rectangle from the bottom-left corner.
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{40, 20, kWidth - 80, kHeight - 20}));

    SDL_SetWindowSize(app->Window().Handle(), 800, 450);
    // A display server answers in its own time (the offscreen driver at once).
    for (int tries = 0; tries < 200 && Screen::Width() != 800; ++tries) {
        SDL_Delay(5);
        ASSERT_TRUE(app->PumpEvents());
    }
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::Height(), 450);
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{40, 20, 720, 430}));
    MakeCamera({0, 0, -5}, {0, 0, 0});
    const auto frame = DrawFrame();
    EXPECT_EQ(frame->Width(), 800);
    EXPECT_EQ(frame->Height(), 450);
}

TEST_F(WindowRenderTest, AScreenshotIsTheLastFrameAsPng) {
    MakeCamera({0, 0, -5}, {0, 0, 0}, {0.0f, 0.5f, 1.0f, 1});
    Canvas* canvas = MakePixelCanvas();
    MakeRect("Corner", canvas->GetRectTransform(), {0, 0}, {20, 20})
        ->GetGameObject()
        .AddComponent<Image>()
        ->color = {1, 0, 0, 1};
    const std::string path = (std::filesystem::path(DataDir()) / "shot.png").string();
    ASSERT_EQ(app->RunForScreenshot(0.1, path), 0);

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    auto at = [&](int x, int yFromTop) {
        const unsigned char* p = pixels + (std::size_t(yFromTop) * std::size_t(width) + std::size_t(x)) * 4;
        return glm::ivec4(p[0], p[1], p[2], p[3]);
    };
    EXPECT_TRUE(Near(at(kWidth / 2, kHeight / 2), {0, 128, 255, 255}));
    // The image at the bottom-left of the screen is at the bottom-left of the picture.
    EXPECT_TRUE(Near(at(5, kHeight - 5), {255, 0, 0, 255}));
    stbi_image_free(pixels);
}

TEST_F(WindowRenderTest, ACameraWithATargetTextureDrawsIntoIt) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    Camera* mirror = MakeCamera({0, 0, -5}, {0, 0, 0}, {0, 1, 0, 1});
    mirror->GetGameObject().SetTag("Untagged");
    mirror->targetTexture = std::make_shared<RenderTexture>(32, 16);
    MakeSun({0, 0, 1});
    MakeShape("Cube", PrimitiveMesh::Cube, {0, 0, 0}, {1, 0, 0, 1}, glm::vec3(0.5f));
    StepFrames(1);
    RenderTexture::SetActive(mirror->targetTexture);
    Texture2D picture(32, 16);
    ASSERT_TRUE(picture.ReadPixels(0, 0, 32, 16));
    EXPECT_TRUE(Near(Pixel(picture, 1, 1), {0, 255, 0, 255}));
    const glm::ivec4 middle = Pixel(picture, 16, 8);
    EXPECT_GT(middle.x, 100);
    EXPECT_LT(middle.y, 50);
}

class FirstPresentRenderTest : public RenderTest {
protected:
    void ConfigureApp(DesktopOptions& options) override { options.exitAfterFirstPresent = true; }
};

TEST_F(FirstPresentRenderTest, TheRunEndsRightAfterTheFirstFrameIsShownAndSaysWhen) {
    timespec before{}, after{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    testing::internal::CaptureStdout();
    const int exitCode = app->Run();
    const std::string out = testing::internal::GetCapturedStdout();
    clock_gettime(CLOCK_MONOTONIC, &after);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Time::FrameCount(), 1u);
    EXPECT_GT(app->FirstFrameMilliseconds(), 0);
    double shown = 0;
    ASSERT_EQ(std::sscanf(out.c_str(), "first-present %lf\n", &shown), 1) << out;
    // On the monotonic clock, between the start and the end of the run.
    EXPECT_GE(shown, double(before.tv_sec) + double(before.tv_nsec) * 1e-9);
    EXPECT_LE(shown, double(after.tv_sec) + double(after.tv_nsec) * 1e-9);
}

TEST_F(WindowRenderTest, TheWindowShowsTheFrameAsDrawn) {
    // A frame that is different left and right, top and bottom: a red block at the bottom
    // left and a green one at the top right over the camera's blue.
    MakeCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 1, 1});
    Canvas* canvas = MakePixelCanvas();
    MakeRect("Red", canvas->GetRectTransform(), {0, 0}, {200, 100})
        ->GetGameObject()
        .AddComponent<Image>()
        ->color = {1, 0, 0, 1};
    MakeRect("Green", canvas->GetRectTransform(), {440, 260}, {200, 100})
        ->GetGameObject()
        .AddComponent<Image>()
        ->color = {0, 1, 0, 1};
    const auto frame = DrawFrame();

    struct Case {
        int width, height;
    };
    for (const Case c : {Case{kWidth, kHeight}, Case{kWidth / 2, kHeight / 2}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        app->Renderer().PresentTo(c.width, c.height);
        std::vector<std::uint8_t> window(std::size_t(c.width) * std::size_t(c.height) * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, c.width, c.height, GL_RGBA, GL_UNSIGNED_BYTE, window.data());
        auto shown = [&](int x, int y) {
            const std::size_t i = (std::size_t(y) * std::size_t(c.width) + std::size_t(x)) * 4;
            return glm::ivec4(window[i], window[i + 1], window[i + 2], 255);
        };
        if (c.width == kWidth) {
            int different = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    if (shown(x, y) != Pixel(*frame, x, y)) ++different;
            EXPECT_EQ(different, 0) << "the same size is an exact copy";
        }
        // Scaled: the middles of the blocks and of the background, each where it belongs.
        const float sx = float(c.width) / kWidth, sy = float(c.height) / kHeight;
        EXPECT_EQ(shown(int(100 * sx), int(50 * sy)), glm::ivec4(255, 0, 0, 255));
        EXPECT_EQ(shown(int(540 * sx), int(310 * sy)), glm::ivec4(0, 255, 0, 255));
        EXPECT_EQ(shown(int(540 * sx), int(50 * sy)), glm::ivec4(0, 0, 255, 255));
        EXPECT_EQ(shown(int(100 * sx), int(310 * sy)), glm::ivec4(0, 0, 255, 255));
    }
}

}  // namespace
