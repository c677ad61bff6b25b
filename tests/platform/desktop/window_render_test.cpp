// The window as the engine sees it: the screen size and safe area follow it, screenshots are
// the last frame as PNG, and cameras with a target texture draw into it.

#include "render_fixture.h"

#include "platform/render/render_texture.h"

#include <SDL.h>
#include <stb_image.h>

#include <cstdio>
#include <filesystem>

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

}  // namespace
