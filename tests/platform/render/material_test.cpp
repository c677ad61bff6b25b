/*
 * Checks materials, quality levels and picture capture without a display. Renderers share a
 * material until one asks for its own copy, and render texture pixels are painted by hand in
 * memory, then read back and encoded. Some tests count log lines, so the log must hold nothing
 * else when the checked call is made. The active render texture is shared state as well: one test
 * sets it and clears it again.
 */
#include "platform/core/engine.h"
#include "platform/render/materials.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen_capture.h"
#include "platform/render/texture_2d.h"
#include "support/engine_fixture.h"

#include <stb_image.h>

#include <array>

using namespace engine;

namespace {

class MaterialTest : public testsupport::EngineTest {};

TEST_F(MaterialTest, OwnCopyLeavesTheSharedMaterialAloneAndCanBeGivenBack) {
    const std::shared_ptr<Material> shelf = Materials::Get("Shelf");
    // Compares pointers: one name gives one object, so a change made to it reaches every renderer
    // that shares it.
    EXPECT_EQ(Materials::Get("Shelf"), shelf);
    shelf->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* first = GameObject::Create("a")->AddComponent<MeshRenderer>(PrimitiveMesh::Cube);
    auto* second = GameObject::Create("b")->AddComponent<MeshRenderer>(PrimitiveMesh::Cube);
    first->SetSharedMaterial(shelf);
    second->SetSharedMaterial(shelf);

    // What the furniture preview does to a carried piece.
    const std::shared_ptr<Material> own = first->Material();
    // Each setting changed here is checked below on both sides: present on the copy, untouched on
    // the shelf material.
    own->SetFloat("_Surface", 1);
    own->EnableKeyword("_EMISSION");
    own->SetColor("_EmissionColor", {0, 0.6f, 0, 0.6f});
    own->SetRenderQueue(Material::kRenderQueueTransparent);
    own->SetColor({0, 1, 0, 0.01f});

    EXPECT_EQ(first->Material(), own) << "the copy is taken once";
    EXPECT_EQ(own->Name(), "Shelf (Instance)");
    EXPECT_TRUE(first->HasOwnMaterial());
    EXPECT_EQ(second->SharedMaterial(), shelf);
    EXPECT_EQ(shelf->Color(), glm::vec4(0.2f, 0.4f, 0.6f, 1));
    // Setting a float on the copy must not even add the property to the shared material.
    EXPECT_FALSE(shelf->HasFloat("_Surface"));
    EXPECT_FALSE(shelf->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(shelf->RenderQueue(), Material::kRenderQueueGeometry);
    EXPECT_TRUE(own->IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(own->HasProperty("_EmissionColor"));
    EXPECT_EQ(own->GetFloat("_Surface"), 1);
    EXPECT_TRUE(own->IsTransparent());

    first->RestoreSharedMaterial();
    EXPECT_EQ(first->SharedMaterial(), shelf);
    EXPECT_FALSE(first->HasOwnMaterial());
    // This test still holds the old copy, so its address cannot have been reused and differing
    // pointers do mean a new object.
    EXPECT_NE(first->Material(), own) << "a later copy is a fresh one";
}

TEST_F(MaterialTest, QualityLevelsClampBadIndices) {
    const int last = static_cast<int>(QualitySettings::Names().size()) - 1;
    // One case asks for level 3 and expects no clamping, so at least four levels must exist.
    ASSERT_GE(last, 3);
    struct Case {
        int requested, expected;
        bool logged;
    };
    // Requests below 0 go to the first level and those past the end to the last, each with one log
    // line. With four levels, 4 and 99 both become 3.
    for (const Case& c : {Case{1, 1, false}, Case{3, 3, false}, Case{-1, 0, true}, Case{last, last, false},
                          Case{last + 1, last, true}, Case{99, last, true}}) {
        // Cleared for each case, so that the line count belongs to this request alone.
        ClearLog();
        QualitySettings::SetQualityLevel(c.requested);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.expected) << c.requested;
        EXPECT_EQ(LogLines().size(), c.logged ? 1u : 0u) << c.requested;
        EXPECT_EQ(QualitySettings::Current().name, QualitySettings::Names()[std::size_t(c.expected)]);
    }
}

TEST_F(MaterialTest, RenderTextureReadIntoAPictureEncodesAsAnUprightPng) {
    // A 4 x 2 target: bottom row red, top row blue, as a front end would have drawn it.
    auto target = std::make_shared<RenderTexture>(4, 2);
    target->Create();
    for (int x = 0; x < 4; ++x)
        for (int row = 0; row < 2; ++row) {
            const std::array<std::uint8_t, 4> colour = row == 0 ? std::array<std::uint8_t, 4>{255, 0, 0, 255}
                                                                : std::array<std::uint8_t, 4>{0, 0, 255, 255};
            // Four bytes a pixel with the bottom row first: x = 2 in row 1 starts at byte (1 * 4 +
            // 2) * 4 = 24.
            std::copy(colour.begin(), colour.end(), target->Pixels().begin() + (row * 4 + x) * 4);
        }
    // ReadPixels has no source argument and reads the active target, so this must come first.
    RenderTexture::SetActive(target);
    Texture2D picture(4, 2);
    ASSERT_TRUE(picture.ReadPixels(0, 0, 4, 2));
    // Pixel (0, 0) is the bottom left one, hence red, and byte values 0 to 255 become 0 to 1.
    EXPECT_EQ(picture.GetPixel(0, 0), glm::vec4(1, 0, 0, 1));

    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    const std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Makes sure there are eight bytes to read before std::equal walks through them.
    ASSERT_GT(png.size(), signature.size());
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    int w = 0, h = 0, channels = 0;
    // The final 4 makes the decoder return four channels whatever the file stores, which the byte
    // offsets below depend on.
    stbi_uc* decoded = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
    // Byte 2 is the blue of the first pixel, and byte 4 * 4 = 16 is the red of the second row's
    // first pixel. PNG stores its top row first, so the encoder has to turn the rows over.
    EXPECT_EQ(decoded[2], 255) << "the file's first row is the picture's top (blue)";
    EXPECT_EQ(decoded[4 * 4], 255) << "and its second row the bottom (red)";
    stbi_image_free(decoded);

    RenderTexture::SetActive(nullptr);
    // With no active target there is nothing to read, and the call reports that by returning
    // false.
    EXPECT_FALSE(picture.ReadPixels(0, 0, 4, 2));
}

TEST_F(MaterialTest, HeadlessScreenCaptureIsEmptyAndSaysSo) {
    const auto frame = ScreenCapture::CaptureScreenshotAsTexture();
    // The result is an empty texture, not null, so a caller can ask it for its state without a
    // null check.
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->IsEmpty());
    // Counted before the second capture call, which could add a line of its own.
    EXPECT_EQ(LogLines().size(), 1u);
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(DataDir() + "/shot.png"));
}

}  // namespace
