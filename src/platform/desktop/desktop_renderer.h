#pragma once
// Everything the desktop draws, once a frame in the render step: every camera that draws to
// the screen (by depth) into an off-screen frame, at the quality level's render scale and
// multisampling, then the screen interface on top, then the banner and medium-rectangle ads
// shown over the game. The frame stays until the next one, so it
// can be shown in the window, read back for screen captures, or written as a screenshot.
// It also draws cameras into render textures for the engine's render system.

#include "platform/desktop/font_atlas.h"
#include "platform/desktop/gl_frame_target.h"
#include "platform/desktop/ui_renderer.h"
#include "platform/desktop/window_presenter.h"
#include "platform/desktop/world_renderer.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Camera;
class RenderTexture;
class Texture2D;

class DesktopRenderer {
public:
    DesktopRenderer(FontFiles fonts, GlyphSet glyphs, CjkFace face);
    /// With fonts that may already be baked (not uploaded) from StartGlyphs(glyphs) and `face`.
    DesktopRenderer(std::unique_ptr<FontAtlas> fonts, GlyphSet glyphs, CjkFace face);
    /// The characters the fonts start with: `glyphs` and what the drawer itself writes.
    static GlyphSet StartGlyphs(GlyphSet glyphs);

    /// Compiles the interface's shaders and bakes the fonts (a GL context must be current); the
    /// 3D scene's shaders wait for the first camera to draw (the start-up screen has none).
    bool Init();

    /// Bakes the fonts again with another CJK face (nothing happens when it is the current one).
    void SetCjkFace(CjkFace face);
    /// Asked before each frame for the face the current language wants (none: keep it).
    void SetCjkFaceSource(std::function<std::optional<CjkFace>()> source) { faceSource_ = std::move(source); }
    /// Asked before each frame for the characters of the current language's texts (null: no
    /// language yet). A set not seen before is baked at once, with the face, so that
    /// language's screens seldom need a bake of their own when they first show. The sets
    /// must live as long as the drawer.
    void SetLanguageGlyphsSource(std::function<const GlyphSet*()> source) {
        languageGlyphsSource_ = std::move(source);
    }

    /// Draws the frame for the current screen size.
    void DrawScreen();
    /// Draws `camera` into the render texture's pixels.
    void RenderCamera(const Camera& camera, RenderTexture& target);
    /// The last frame's pixels; false before the first frame.
    bool ReadLastFrame(Texture2D& into);
    /// Copies the last frame into the window's framebuffer.
    void PresentTo(int drawableWidth, int drawableHeight);
    /// Draws items laid out on the screen straight into the window's framebuffer, over what
    /// PresentTo put there, leaving the last frame as it is (what lies over a paused game).
    void DrawOverWindow(const std::vector<UiDrawItem>& items, int drawableWidth, int drawableHeight);
    bool HasFrame() const { return hasFrame_; }

    const FontAtlas& Fonts() const { return *fonts_; }
    const WorldDrawStats& Stats() const { return world_.Stats(); }

private:
    /// Adds the characters of this frame's texts that the fonts were not baked with, and bakes
    /// again when there were any (a text shown for the first time, a name the player typed);
    /// true when it baked (the texture binding changed).
    bool CoverTexts(const std::vector<UiDrawItem>& items, const std::vector<Graphic*>& worldGraphics);

    /// Starts the 3D drawer on first use; false (logged once) when it cannot start.
    bool EnsureWorld();

    enum class WorldState { NotStarted, Ready, Failed };
    std::unique_ptr<FontAtlas> fonts_;
    GlyphSet glyphs_;
    CjkFace face_;
    std::function<std::optional<CjkFace>()> faceSource_;
    std::function<const GlyphSet*()> languageGlyphsSource_;
    const GlyphSet* languageGlyphs_ = nullptr;
    WorldRenderer world_;
    UiRenderer ui_;
    WindowPresenter presenter_;
    GlFrameTarget frame_;
    GlFrameTarget scene_;
    GlFrameTarget texture_;
    WorldState worldState_ = WorldState::NotStarted;
    bool hasFrame_ = false;
    int frameCount_ = 0;
};

}  // namespace engine
