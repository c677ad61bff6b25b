/*
 * Captures what a camera sees into a PNG file, in a routine that spans the end of a frame. Update
 * may first place the model, then Caller starts the routine with the output folder. The routine
 * gives the camera a render target, waits, reads the pixels back, detaches the target and writes
 * the file. The wait has to come between attaching and reading, since the camera draws into the
 * target during the frame.
 */
#include "devtools/take_screenshot.h"

#include "platform/app/application.h"
#include "platform/app/log.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture_2d.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

void TakeScreenshot::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    if (setPos) {
        engine::GameObject* model = meshObject.Get();
        auto* renderer = model ? model->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
        if (renderer) {
            const float e = renderer->Bounds().Size().y / 2;
            // The position is set rather than added to, so repeated captures do not sink the model
            // further: a mesh 2 units high goes to (0, -1, 0) each time.
            model->GetTransform().SetLocalPosition({0, -e, 0});
        } else {
            engine::Debug::Log("The screenshot's model has no mesh; it is captured where it stands.");
        }
    }
    Caller();
}

void TakeScreenshot::Caller() {
    StartRoutine(captureScreenshot(this, engine::Application::PersistentDataPath() + "/"));
}

engine::Routine TakeScreenshot::captureScreenshot(TakeScreenshot* self, std::string imagePath) {
    engine::Camera* camera = self->mainCam.Get();
    if (!camera) {
        engine::Debug::LogWarning("The screenshot has no camera; nothing is captured.");
        co_return;
    }
    if (!self->renderTarget)
        self->renderTarget = std::make_shared<engine::RenderTexture>(self->imgWidth, self->imgHeight);
    // The target is reused, but the size fields may have changed since the last capture, so it is
    // released, resized and created again.
    self->renderTarget->Release();
    self->renderTarget->SetSize(self->imgWidth, self->imgHeight);
    self->renderTarget->Create();
    camera->targetTexture = self->renderTarget;
    co_await engine::EndOfFrame{};

    engine::RenderTexture::SetActive(self->renderTarget);
    engine::Texture2D screenImage(self->imgWidth, self->imgHeight);
    screenImage.ReadPixels(0, 0, self->imgWidth, self->imgHeight);
    screenImage.Apply();
    engine::Debug::Log(
        fmt::format(" screenImage.width{} texelSize{}", screenImage.Width(), screenImage.TexelSize().x));
    const std::vector<std::uint8_t> imageBytes = screenImage.EncodeToPNG();
    // Looked up again because the camera may have gone during the wait.
    if (engine::Camera* cam = self->mainCam.Get()) cam->targetTexture = nullptr;
    engine::Debug::Log(fmt::format("imagesBytes={}", imageBytes.size()));

    std::string name;
    std::error_code ec;
    // The counter starts at 0 for each new component, so the loop steps over files from earlier
    // runs: with Img_1 and Img_2 present, the next is Img_3. If the existence check itself fails,
    // it returns false and the loop ends.
    do {
        name = fmt::format("Img_{}.png", ++self->screenshotCount);
    } while (std::filesystem::exists(imagePath + name, ec));
    std::ofstream file(imagePath + name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(imageBytes.data()),
               static_cast<std::streamsize>(imageBytes.size()));
    // Catches a failed open as well, since a stream that did not open stays in a failed state.
    if (!file) {
        engine::Debug::LogWarning("The screenshot could not be written to " + imagePath + name);
        co_return;
    }
    engine::Debug::Log("File Save to " + imagePath + name);
}
