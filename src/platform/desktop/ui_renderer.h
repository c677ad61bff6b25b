#pragma once
// Draws the interface through Dear ImGui draw lists (no ImGui windows): the screen canvases'
// draw list from UiSystem over the frame, and the graphics outside any canvas in the 3D world
// at their transforms. Images are drawn from their colour and sprite look (see SpriteLook),
// cut by their fill (radial fills here, straight ones already by the draw list); texts are laid
// out by TextLayout and drawn run by run (bold face, colour, size, a slant for italics) with
// the focused input field's caret. Elements turned or scaled by their transforms are drawn in
// their own frame and carried onto the screen.

#include "platform/desktop/gl_program.h"
#include "platform/desktop/sprite_look.h"
#include "platform/ui/ui_draw_item.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct ImDrawList;
struct ImDrawListSharedData;

namespace engine {

class FontAtlas;
class Graphic;
struct ItemFrame;

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool Init();
    /// The fonts to draw with (rebuilt atlases are picked up on the next draw).
    void SetFonts(const FontAtlas* fonts) { fonts_ = fonts; }

    /// Draws the screen interface over the bound target, which is `width` x `height` pixels,
    /// the size of the screen the items were laid out on.
    void DrawScreen(const std::vector<UiDrawItem>& items, int width, int height, double realTime);
    /// Draws graphics that are under no canvas, as the camera at `eye` sees them (depth-tested
    /// against the scene, farthest first).
    void DrawWorld(const std::vector<Graphic*>& graphics, const glm::mat4& viewProjection, glm::vec3 eye,
                   double realTime);

private:
    void BeginList(ImDrawList& list, bool antiAliased);
    void AddItem(ImDrawList& list, const UiDrawItem& item, const ItemFrame& frame, float unitScale);
    void AddImage(ImDrawList& list, const UiDrawItem& item, const ItemFrame& frame);
    void AddRadialFill(ImDrawList& list, const UiDrawItem& item, const ItemFrame& frame, unsigned color);
    void AddText(ImDrawList& list, const UiDrawItem& item, const ItemFrame& frame, float unitScale);
    void AddString(ImDrawList& list, const ItemFrame& frame, bool bold, float size, glm::vec2 position,
                   unsigned color, std::string_view text, bool italic);
    void Render(const ImDrawList& list, const glm::mat4& projection, int targetHeight, bool scissor);
    const SpriteLook& LookOf(const std::string& sprite);

    const FontAtlas* fonts_ = nullptr;
    std::unique_ptr<ImDrawListSharedData> shared_;
    std::unique_ptr<ImDrawList> list_;
    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::unordered_map<std::string, SpriteLook> looks_;
    double realTime_ = 0;
};

}  // namespace engine
