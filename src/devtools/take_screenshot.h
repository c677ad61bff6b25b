#pragma once
// Developer tool: on the Space key, renders a camera into an image (1080 x 1920 by default) and
// saves it as the next free "Img_N.png" in the data folder, optionally lowering a model by half
// its height first.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <memory>
#include <string>

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace engine

class TakeScreenshot : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> mainCam;
    int imgWidth = 1080;
    int imgHeight = 1920;
    /// Reused for every capture.
    std::shared_ptr<engine::RenderTexture> renderTarget;
    engine::Ref<engine::GameObject> meshObject;
    bool setPos = true;

    /// Starts a capture into the data folder.
    void Caller();

protected:
    void Update() override;

private:
    static engine::Routine captureScreenshot(TakeScreenshot* self, std::string imagePath);

    int screenshotCount = 0;
};
