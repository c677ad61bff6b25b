// The "DevTools" scene drawn: its capture is a 1080 x 1920 picture of the product on its
// plinth, not one flat colour.

#include "content/scenes.h"
#include "platform/core/scene_manager.h"
#include "platform/desktop/render_fixture.h"
#include "platform/input/input.h"

#include <stb_image.h>

#include <filesystem>
#include <set>

namespace {

using testsupport::RenderTest;

class DevToolsRenderTest : public RenderTest {};

TEST_F(DevToolsRenderTest, ACaptureIsATallPictureOfMoreThanOneColour) {
    content::RegisterContent();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::kDevToolsScene));
    DrawFrame();
    engine::Input::QueueKey(engine::KeyCode::Space, true);
    DrawFrame();
    engine::Input::QueueKey(engine::KeyCode::Space, false);
    DrawFrame();
    DrawFrame();
    const std::string path = DataDir() + "/Img_1.png";
    ASSERT_TRUE(std::filesystem::exists(path));
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes stb_image return four bytes per pixel whatever the file holds,
    // which the 4 * i offset below relies on; channels receives the file's own count.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 1080);
    EXPECT_EQ(height, 1920);
    std::set<std::uint32_t> colours;
    // Samples 2080 of the 2,073,600 pixels. As 997 is not a divisor of the width, the column
    // shifts: index 997 is row 0, column 997, and 1994 is row 1, column 914.
    for (int i = 0; i < width * height; i += 997) {
        const unsigned char* p = pixels + 4 * i;
        // Alpha is left out, so a difference in transparency alone does not count as a second
        // colour.
        colours.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
    }
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 1u);
}

}  // namespace
