#pragma once
// A headless engine with the desktop front end open on a small window (the offscreen GL driver
// when there is no display), helpers to build a lit scene and interface elements, and to read
// the drawn frame's pixels.

#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/desktop/desktop_app.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/materials.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"
#include "support/ui_rects.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace testsupport {

/// `Base` is EngineTest, or GameTest for the game's own scenes.
template <class Base>
class RenderTestOf : public Base {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override {
        // CI sets these; a developer's machine without a display gets the same.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Base::SetUp();
        engine::DesktopOptions options;
        options.window.width = kWidth;
        options.window.height = kHeight;
        options.window.vsync = false;
        options.sound = false;
        ConfigureApp(options);
        app = std::make_unique<engine::DesktopApp>(options);
        ASSERT_TRUE(app->Open()) << "no window with OpenGL 3.3 here";
        KeepGraphicsLibrariesLoaded();
        // Under a display server the real pointer would move over the window between the
        // events a test sends: park it in the corner of the screen, outside the window.
        SDL_WarpMouseGlobal(0, 0);
        app->PumpEvents();
    }
    /// An SDL event at a screen point (bottom-left origin), as the window reports it.
    void PushMouse(Uint32 type, glm::vec2 screenPoint, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        const int x = int(screenPoint.x), y = kHeight - int(screenPoint.y);
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = app->Window().Id();
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = app->Window().Id();
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&event);
    }
    void TearDown() override {
        app.reset();
        engine::Screen::Reset();
        Base::TearDown();
    }
    /// The graphics driver's libraries, loaded with the window, stay loaded to the end of the
    /// process: the leak checker can then name them in its report (and the suppressions of
    /// their own leaks apply), where an unloaded library's frames would be unknown.
    static void KeepGraphicsLibrariesLoaded() {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line)) {
            const std::size_t slash = line.find('/');
            if (slash == std::string::npos || line.find(".so", slash) == std::string::npos) continue;
            dlopen(line.c_str() + slash, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
    /// Lets a test change the options before the window opens.
    virtual void ConfigureApp(engine::DesktopOptions&) {}

    /// Runs one frame (which draws) and returns it.
    std::shared_ptr<engine::Texture2D> DrawFrame() {
        this->StepFrames(1);
        return engine::ScreenCapture::CaptureScreenshotAsTexture();
    }

    /// Where a picture named `name` is kept for a person to look at: brevant-render-output under
    /// the system's temporary folder.
    static std::string PicturePath(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brevant-render-output";
        std::filesystem::create_directories(folder);
        return (folder / name).string();
    }

    /// Draws the frame, keeps it under `name` (recorded in the test's properties) and returns it.
    std::shared_ptr<engine::Texture2D> Picture(const std::string& name) {
        std::shared_ptr<engine::Texture2D> frame = DrawFrame();
        const std::string path = PicturePath(name);
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        this->RecordProperty(name, path);
        return frame;
    }

    /// A main camera at `position` looking at `target`, clearing to a solid colour.
    engine::Camera* MakeCamera(glm::vec3 position, glm::vec3 target,
                               glm::vec4 background = {0.1f, 0.1f, 0.1f, 1}) {
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition(position);
        eye->GetTransform().SetRotation(engine::LookRotation(target - position));
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        return camera;
    }
    /// The sun, shining along `direction`.
    engine::Light* MakeSun(glm::vec3 direction) {
        auto* sun = engine::GameObject::Create("Sun");
        sun->GetTransform().SetRotation(engine::LookRotation(direction));
        auto* light = sun->AddComponent<engine::Light>();
        light->color = {1, 1, 1, 1};
        return light;
    }
    engine::MeshRenderer* MakeShape(const std::string& name, engine::PrimitiveMesh mesh, glm::vec3 position,
                                    glm::vec4 color, glm::vec3 scale = glm::vec3(1)) {
        auto* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(scale);
        auto* renderer = object->AddComponent<engine::MeshRenderer>(mesh);
        renderer->Material()->SetColor(color);
        return renderer;
    }
    /// A rect at a canvas position (its bottom-left corner) and size.
    engine::RectTransform* MakeRect(const std::string& name, engine::RectTransform& parent,
                                    glm::vec2 position, glm::vec2 size) {
        return MakeCornerRect(name, parent, position, size);
    }
    /// A canvas whose units are screen pixels.
    engine::Canvas* MakePixelCanvas() {
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
        return canvas;
    }

    /// Pixels (x, y from the bottom-left) of a frame, 0..255 per channel.
    static glm::ivec4 Pixel(const engine::Texture2D& frame, int x, int y) {
        return glm::ivec4(glm::round(frame.GetPixel(x, y) * 255.0f));
    }
    static bool Near(glm::ivec4 a, glm::ivec4 b, int tolerance = 12) {
        const glm::ivec4 d = glm::abs(a - b);
        return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
    }
    /// How many pixels of the rectangle are within `tolerance` of `color`.
    static int CountNear(const engine::Texture2D& frame, glm::ivec4 color, int x0 = 0, int y0 = 0,
                         int x1 = -1, int y1 = -1, int tolerance = 12) {
        if (x1 < 0) x1 = frame.Width();
        if (y1 < 0) y1 = frame.Height();
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Near(Pixel(frame, x, y), color, tolerance)) ++count;
        return count;
    }

    std::unique_ptr<engine::DesktopApp> app;
};

using RenderTest = RenderTestOf<EngineTest>;

}  // namespace testsupport
