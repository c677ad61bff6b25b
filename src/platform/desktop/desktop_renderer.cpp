/*
 * Renders each frame into frame_ and keeps it there, so presenting and reading back need no
 * redraw. DrawScreen settles the fonts, draws the cameras into frame_ or into a scaled or
 * multisampled scene_ that is then blitted to it, and puts the interface on top. RenderCamera
 * takes the same world path into texture_ and copies the pixels to memory. glyphs_ records the
 * characters the fonts have been asked for, and the drawing paths run CoverTexts against it before
 * any text is drawn. Init comes first, with the GL context current.
 */
#include "platform/desktop/desktop_renderer.h"

#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/desktop/ad_drawing.h"
#include "platform/desktop/scene_snapshot.h"
#include "platform/desktop/sprite_look.h"
#include "platform/render/camera.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

#include <cmath>

namespace engine {
namespace {

// Meshes that are gone are let go of every few seconds, not every frame.
constexpr int kDropMeshesEvery = 300;

}  // namespace

DesktopRenderer::DesktopRenderer(FontFiles fonts, GlyphSet glyphs, CjkFace face)
    : DesktopRenderer(std::make_unique<FontAtlas>(std::move(fonts)), std::move(glyphs), face) {}

// An atlas baked ahead must have used the same StartGlyphs set: a character in glyphs_ counts as
// baked, so CoverTexts would never ask for one that is listed here but absent from the atlas.
DesktopRenderer::DesktopRenderer(std::unique_ptr<FontAtlas> fonts, GlyphSet glyphs, CjkFace face)
    : fonts_(std::move(fonts)), glyphs_(StartGlyphs(std::move(glyphs))), face_(face) {}

GlyphSet DesktopRenderer::StartGlyphs(GlyphSet glyphs) {
    // What the drawer itself writes: the sprite glyphs and the input caret's text.
    glyphs.AddAscii();
    glyphs.AddText(SpriteLook::AllGlyphs());
    return glyphs;
}

bool DesktopRenderer::Init() {
    if (!ui_.Init()) return false;
    // Without its program the frame is still shown, by a blit.
    presenter_.Init();
    // Fonts baked ahead only need to go to the card.
    if (!(fonts_->IsBaked() ? fonts_->Upload() : fonts_->Build(glyphs_, face_))) return false;
    // The interface drawer gets a plain pointer while fonts_ keeps ownership. Later bakes reuse
    // the same FontAtlas object, so the pointer stays good.
    ui_.SetFonts(fonts_.get());
    return true;
}

// Failed is kept like Ready, so a drawer that could not start is neither tried nor logged again on
// later frames.
bool DesktopRenderer::EnsureWorld() {
    if (worldState_ == WorldState::NotStarted) {
        worldState_ = world_.Init() ? WorldState::Ready : WorldState::Failed;
        if (worldState_ == WorldState::Failed) Debug::LogError("window: the 3D drawer could not start");
    }
    return worldState_ == WorldState::Ready;
}

void DesktopRenderer::SetCjkFace(CjkFace face) {
    if (face == face_ && fonts_->IsBuilt()) return;
    face_ = face;
    fonts_->Build(glyphs_, face_);
}

void DesktopRenderer::DrawScreen() {
    // The language's face and characters, in one bake when both change.
    bool bake = false;
    if (faceSource_)
        if (const std::optional<CjkFace> wanted = faceSource_(); wanted && *wanted != face_) {
            face_ = *wanted;
            bake = true;
        }
    if (languageGlyphsSource_) {
        const GlyphSet* wanted = languageGlyphsSource_();
        // Sets are told apart by address, so a set whose contents change in place is not scanned
        // again.
        if (wanted && wanted != languageGlyphs_) {
            languageGlyphs_ = wanted;
            for (const char32_t c : wanted->CodePoints())
                if (!glyphs_.Contains(c)) {
                    glyphs_.Add(c);
                    bake = true;
                }
        }
    }
    // Also bakes while there is no texture yet, even if neither source asked for a change.
    if (bake || !fonts_->IsBuilt()) fonts_->Build(glyphs_, face_);
    const int width = Screen::Width(), height = Screen::Height();
    if (!frame_.Ensure(width, height)) return;
    const QualityLevel& quality = QualitySettings::Current();
    const float scale = std::clamp(quality.renderScale, 0.25f, 1.0f);
    const int samples = quality.antiAliasing;
    GlFrameTarget* target = &frame_;
    // At full scale with 0 or 1 samples the cameras draw straight into frame_, which saves a
    // target and a blit.
    if (scale < 1 || samples > 1) {
        // A width of 1920 at scale 0.75 gives 1440. The lower limit matters for tiny screens: 1
        // pixel at 0.25 would round to 0, a size Ensure refuses.
        const int w = std::max(1, int(std::lround(float(width) * scale)));
        const int h = std::max(1, int(std::lround(float(height) * scale)));
        // A driver that refuses multisampling still draws, without it.
        if (scene_.Ensure(w, h, samples) || scene_.Ensure(w, h, 0)) target = &scene_;
    }

    target->Bind();
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old depth
    // values.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // One snapshot serves all the cameras of this frame, so they draw the same collected scene.
    const SceneSnapshot scene = SceneSnapshot::Collect();
    // Texts in the world are drawn with the cameras: their characters must be baked first.
    if (CoverTexts({}, scene.worldGraphics)) target->Bind();
    const double now = Time::RealtimeSinceStartup();
    for (const Camera* camera : Camera::AllCameras()) {
        // Cameras with a render texture are not drawn to the screen. The order of the test also
        // means the 3D drawer starts only once a screen camera exists.
        if (camera->targetTexture || !EnsureWorld()) continue;
        const glm::vec3 eye = camera->GetTransform().Position();
        // The ratio tells the drawer how far the target is reduced: 1440 pixels for a screen of
        // 1920 gives 0.75.
        world_.DrawCamera(*camera, scene, *target, float(target->Width()) / float(width),
                          [&](const glm::mat4& viewProjection) {
                              ui_.DrawWorld(scene.worldGraphics, viewProjection, eye, now);
                          });
    }
    // The scene is copied before the interface is drawn, so a lower render scale leaves the
    // interface sharp. The blit ends with framebuffer 0 bound, hence the Bind after it.
    if (target != &frame_) target->BlitTo(frame_);
    frame_.Bind();
    std::vector<UiDrawItem> items = UiSystem::BuildDrawList();
    // The SDK's placed views lie over the whole interface.
    for (UiDrawItem& item : AdDrawing::ViewItems()) items.push_back(std::move(item));
    if (CoverTexts(items, {})) frame_.Bind();
    ui_.DrawScreen(items, width, height, now);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    hasFrame_ = true;
    // The count is raised first, so this happens on frames 300, 600 and so on, about every five
    // seconds at 60 frames a second.
    if (++frameCount_ % kDropMeshesEvery == 0) world_.DropUnusedMeshes();
}

// Collects the new characters of all the texts before baking, so ten unknown characters cost one
// bake, not ten. Control characters below 0x20, such as a line break, are skipped, and graphics
// other than Text are ignored.
bool DesktopRenderer::CoverTexts(const std::vector<UiDrawItem>& items,
                                 const std::vector<Graphic*>& worldGraphics) {
    bool added = false;
    auto cover = [&](std::string_view text) {
        for (char32_t c : GlyphSet::Decode(text))
            if (c >= 0x20 && !glyphs_.Contains(c)) {
                // Kept even when no font has it, so it is asked for once only.
                glyphs_.Add(c);
                added = true;
            }
    };
    for (const UiDrawItem& item : items)
        for (const auto& line : item.lines)
            for (const TextRun& run : line) cover(run.text);
    for (const Graphic* graphic : worldGraphics)
        if (const auto* text = dynamic_cast<const Text*>(graphic)) cover(text->text.Get());
    if (!added) return false;
    fonts_->Build(glyphs_, face_);
    return true;
}

void DesktopRenderer::RenderCamera(const Camera& camera, RenderTexture& target) {
    if (!EnsureWorld() || !texture_.Ensure(target.Width(), target.Height())) return;
    const SceneSnapshot scene = SceneSnapshot::Collect();
    // Done before texture_ is bound, so a bake here cannot disturb the target.
    CoverTexts({}, scene.worldGraphics);
    texture_.Bind();
    glDepthMask(GL_TRUE);
    // Alpha starts at 0, so what the camera leaves undrawn stays transparent, unlike the opaque
    // black of the screen frame.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const glm::vec3 eye = camera.GetTransform().Position();
    const double now = Time::RealtimeSinceStartup();
    world_.DrawCamera(camera, scene, texture_, 1.0f, [&](const glm::mat4& viewProjection) {
        ui_.DrawWorld(scene.worldGraphics, viewProjection, eye, now);
    });
    texture_.ReadPixels(target.Pixels());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool DesktopRenderer::ReadLastFrame(Texture2D& into) {
    if (!hasFrame_) return false;
    into.Resize(frame_.Width(), frame_.Height());
    frame_.ReadPixels(into.Pixels());
    return true;
}

void DesktopRenderer::PresentTo(int drawableWidth, int drawableHeight) {
    if (!hasFrame_) return;
    presenter_.Present(frame_, drawableWidth, drawableHeight);
}

void DesktopRenderer::DrawOverWindow(const std::vector<UiDrawItem>& items, int drawableWidth,
                                     int drawableHeight) {
    if (items.empty() || drawableWidth <= 0 || drawableHeight <= 0) return;
    CoverTexts(items, {});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // The layout uses the screen's size while the viewport covers the drawable, so items stretch
    // with the window when the two differ.
    ui_.DrawScreen(items, Screen::Width(), Screen::Height(), Time::RealtimeSinceStartup());
}

}  // namespace engine
