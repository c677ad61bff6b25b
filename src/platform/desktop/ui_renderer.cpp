/*
 * Draws interface images and texts with OpenGL, using a Dear ImGui draw list as the geometry
 * builder. Elements are traced in a frame of their own, mapped onto their quad and written to the
 * shared list, which Render() uploads and draws. Screen items go into one list drawn in a single
 * pass with scissor clips, while world elements are sorted from far to near and drawn one at a
 * time with their own matrix. BeginList() must run before geometry is added, and Init() before
 * anything is drawn.
 */
#include "platform/desktop/ui_renderer.h"

#include "platform/core/game_object.h"
#include "platform/desktop/font_atlas.h"
#include "platform/desktop/ui_text_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Where an element is drawn: its quad in draw space (y down: screen pixels from the top-left,
// or the element's own units for the world), and how a point of the element's frame (x right,
// y down from its top-left corner, in its own units) maps onto it.
struct ItemFrame {
    // Clockwise from the top-left as seen on screen; Of() and its callers depend on this order.
    ImVec2 tl, tr, br, bl;
    float width = 0, height = 0;
    /// Not turned or scaled: a frame point maps by moving it to tl.
    bool direct = false;

    // Uses three corners and takes the quad for a parallelogram, so br plays no part. With tl (10,
    // 20), tr (110, 20) and bl (10, 50), the point (5, 5) lands on (15, 25). A side of zero length
    // maps its coordinate to 0 instead of dividing by it.
    ImVec2 Map(ImVec2 p) const {
        if (direct) return {tl.x + p.x, tl.y + p.y};
        const float u = width > 0 ? p.x / width : 0, v = height > 0 ? p.y / height : 0;
        return {tl.x + (tr.x - tl.x) * u + (bl.x - tl.x) * v, tl.y + (tr.y - tl.y) * u + (bl.y - tl.y) * v};
    }

    static ItemFrame Of(ImVec2 tl, ImVec2 tr, ImVec2 br, ImVec2 bl) {
        ItemFrame f{tl, tr, br, bl};
        // Edge lengths, not a bounding box, so a turned element keeps its true size.
        f.width = std::hypot(tr.x - tl.x, tr.y - tl.y);
        f.height = std::hypot(bl.x - tl.x, bl.y - tl.y);
        // The comparisons are exact: a slight turn or a mirrored quad takes the general mapping.
        f.direct = tl.y == tr.y && tl.x == bl.x && tr.x >= tl.x && bl.y >= tl.y;
        return f;
    }
};

namespace {

// The locations 0 to 2 must match the attribute pointers set in Init(). Points lie at z = 0, so
// the matrix alone puts a world element on its plane.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

// Solid shapes sample the atlas's white pixel, which lets one shader and one texture serve both
// shapes and glyphs.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Sideways shift per unit of height above the baseline: a point 10 units up moves 2 to the right.
constexpr float kItalicSlant = 0.2f;
// Texts are cut by the command's scissor, not by the glyph loop.
const ImVec4 kNoCpuClip(-1e9f, -1e9f, 1e9f, 1e9f);

// Red goes in the lowest byte, the order ImGui's vertices have by default. Clamping keeps an
// out-of-range channel from spilling into its neighbours; 0.5 becomes 128.
ImU32 Pack(glm::vec4 c) {
    auto byte = [](float v) { return static_cast<ImU32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.x) | (byte(c.y) << 8) | (byte(c.z) << 16) | (byte(c.w) << 24);
}

ImVec2 Vec(glm::vec2 v) {
    return {v.x, v.y};
}

// A glyph over an image stands out: dark on light colours, white on dark ones.
glm::vec4 GlyphColor(glm::vec4 background) {
    // Yellow (1, 1, 0) gives 0.886 and gets the dark glyph; pure red gives 0.299 and gets the
    // white one. The background's alpha is kept so that both fade together.
    const float luminance = 0.299f * background.x + 0.587f * background.y + 0.114f * background.z;
    const glm::vec3 rgb = luminance > 0.6f ? glm::vec3(0.13f, 0.14f, 0.17f) : glm::vec3(1.0f);
    return {rgb, background.w};
}

// Where the ray from `center` at `angle` (radians, y up) leaves the rectangle 0..w x 0..h.
glm::vec2 EdgePoint(glm::vec2 center, float angle, float w, float h) {
    // Takes the shortest way to a side the ray heads for. From (50, 20) in a 100 x 40 rectangle at
    // angle 0, t is 50 and the result (100, 20). A direction component near zero is skipped, as
    // that side would never be reached and the division would blow up.
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (w - center.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -center.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (h - center.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -center.y / d.y);
    return center + d * std::max(t, 0.0f);
}

// Gives null for a null graphic as well as for one of another type; AddText() handles both.
const Text* AsText(const Graphic* graphic) {
    return dynamic_cast<const Text*>(graphic);
}

}  // namespace

// The list keeps a pointer to the shared data, so that has to exist first and outlive the list.
UiRenderer::UiRenderer() : shared_(std::make_unique<ImDrawListSharedData>()) {
    shared_->CurveTessellationTol = 1.25f;
    shared_->SetCircleTessellationMaxError(0.3f);
    list_ = std::make_unique<ImDrawList>(shared_.get());
}

UiRenderer::~UiRenderer() {
    // Released before the shared data it points to.
    list_.reset();
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

// Needs a current OpenGL context. Returns false when the shader program does not build, and
// Render() then draws nothing.
bool UiRenderer::Init() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array records this binding, so binding the array in Render() brings the index
    // buffer back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    // The pointer captures the buffer bound to GL_ARRAY_BUFFER at this moment, so vertexBuffer_
    // must be bound before these calls.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // Normalised: the four bytes written by Pack() reach the shader as 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    return program_.Build("interface", kVertex, kFragment);
}

// A name is parsed once and its look kept, so drawing it again costs just a lookup.
const SpriteLook& UiRenderer::LookOf(const std::string& sprite) {
    auto it = looks_.find(sprite);
    if (it == looks_.end()) it = looks_.emplace(sprite, SpriteLook::Of(sprite)).first;
    return it->second;
}

void UiRenderer::BeginList(ImDrawList& list, bool antiAliased) {
    shared_->TexUvWhitePixel = fonts_ ? fonts_->Atlas().TexUvWhitePixel : ImVec2(0, 0);
    // With 16-bit indices this lets a list grow past 65536 vertices by starting a new vertex
    // offset, which Render() passes on as the base vertex.
    shared_->InitialFlags = ImDrawListFlags_AllowVtxOffset;
    // The soft edge is one unit wide: right for pixels, far too wide in world units.
    if (antiAliased)
        shared_->InitialFlags |= ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AntiAliasedLines;
    // Copies InitialFlags into the list, so the flags have to be set before this call.
    list._ResetForNewFrame();
    // A clip wide enough to cut nothing, on which the clips of single items are stacked.
    list.PushClipRect(ImVec2(-1e6f, -1e6f), ImVec2(1e6f, 1e6f));
    list.PushTextureID(fonts_ ? fonts_->Atlas().TexID : ImTextureID{});
}

// [SECTION] Images

void UiRenderer::AddRadialFill(ImDrawList& list, const UiDrawItem& item, const ItemFrame& frame,
                               unsigned color) {
    // Builds a triangle fan from the fill's centre to the rectangle's edge. Angles and points here
    // have y up; toDraw flips them into the frame.
    const float w = frame.width, h = frame.height;
    const float amount = std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (amount <= 0 || w <= 0 || h <= 0) return;
    // Centre, first angle of a clockwise fill (y up, degrees) and the whole sweep, by method
    // and origin.
    glm::vec2 center(w * 0.5f, h * 0.5f);
    float start = 0, sweep = 360;
    const int origin = std::clamp(item.fillOrigin, 0, 3);
    // The origins 0 to 3 start at the bottom, right, top and left.
    if (item.fillMethod == FillMethod::Radial360) {
        const float starts[4] = {-90, 0, 90, 180};
        start = starts[origin];
    } else if (item.fillMethod == FillMethod::Radial180) {
        // The centre is the middle of the bottom, left, top or right edge, and the half turn from
        // each start angle covers the whole rectangle. From the bottom edge it runs from 180 down
        // to 0 degrees.
        const glm::vec2 centers[4] = {{w * 0.5f, 0}, {0, h * 0.5f}, {w * 0.5f, h}, {w, h * 0.5f}};
        const float starts[4] = {180, 90, 0, -90};
        center = centers[origin];
        start = starts[origin];
        sweep = 180;
    } else {
        // The centre is the bottom-left, top-left, top-right or bottom-right corner, and a quarter
        // turn covers the rectangle.
        const glm::vec2 centers[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
        const float starts[4] = {90, 0, -90, 180};
        center = centers[origin];
        start = starts[origin];
        sweep = 90;
    }
    float from = 0, to = 0;
    // With y up, clockwise means falling angles, so a clockwise fill ends at start. A quarter of
    // Radial360 from the top (90) covers 0 to 90, the upper right; counter-clockwise it covers
    // -270 to -180, the upper left.
    if (item.fillClockwise) {
        from = start - sweep * amount;
        to = start;
    } else {
        from = start - sweep;
        to = from + sweep * amount;
    }
    // Samples along the sweep, with the rectangle's corners added so the edge stays straight.
    std::vector<float> angles;
    // Samples are at most 6 degrees apart: a 90 degree fill takes 15 steps, a tiny one still takes
    // 2.
    const int steps = std::max(2, int(std::ceil((to - from) / 6.0f)));
    for (int i = 0; i <= steps; ++i)
        angles.push_back(glm::radians(from + (to - from) * float(i) / float(steps)));
    const glm::vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (const glm::vec2& corner : corners) {
        const glm::vec2 d = corner - center;
        // A corner that is the centre itself has no direction.
        if (glm::dot(d, d) < 1e-6f) continue;
        // The loops below bring the angle into the turn that begins at from, because atan2 gives
        // -180 to 180 while from can be as low as -450.
        float a = glm::degrees(std::atan2(d.y, d.x));
        while (a < from) a += 360;
        while (a - 360 >= from) a -= 360;
        // Strictly inside, since the two ends are already among the samples.
        if (a > from && a < to) angles.push_back(glm::radians(a));
    }
    // Corners were appended at the end, and the fan joins neighbours, so the angles must be in
    // order.
    std::sort(angles.begin(), angles.end());

    const ImVec2 uv = shared_->TexUvWhitePixel;
    auto toDraw = [&](glm::vec2 p) { return frame.Map(ImVec2(p.x, h - p.y)); };
    const int points = static_cast<int>(angles.size());
    // The counts must match what is written below: 16 points make 15 triangles, so 45 indices and
    // 17 vertices with the centre.
    list.PrimReserve((points - 1) * 3, points + 1);
    // Read after PrimReserve, which may start a new vertex offset and reset the index, and before
    // PrimWriteVtx, which advances it.
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    list.PrimWriteVtx(toDraw(center), uv, color);
    for (float angle : angles) list.PrimWriteVtx(toDraw(EdgePoint(center, angle, w, h)), uv, color);
    for (int i = 0; i + 1 < points; ++i) {
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
    }
}

void UiRenderer::AddImage(ImDrawList& list, const UiDrawItem& item, const ItemFrame& frame) {
    const ImU32 color = Pack(item.color);
    const float w = frame.width, h = frame.height;
    if (w <= 0 || h <= 0) return;
    const SpriteLook& look = LookOf(item.sprite);
    // Horizontal and vertical fills are drawn as ordinary images of the frame they are given;
    // DrawWorld() cuts the area for them beforehand.
    const bool radial = item.imageType == ImageType::Filled && item.fillMethod != FillMethod::Horizontal &&
                        item.fillMethod != FillMethod::Vertical;
    // A radial fill covers the rectangle whatever shape the look has, but the glyph below is still
    // added.
    if (radial) {
        AddRadialFill(list, item, frame, color);
    } else if (look.shape == SpriteShape::Rectangle) {
        list.AddQuadFilled(frame.tl, frame.tr, frame.br, frame.bl, color);
    } else {
        // Shapes are traced in the element's frame, then carried onto the quad point by point.
        if (look.shape == SpriteShape::Rounded) {
            // The corner radius follows the shorter side: a 100 x 40 panel gets 7.2.
            list.PathRect(ImVec2(0, 0), ImVec2(w, h), std::min(w, h) * 0.18f);
        } else {
            // Larger discs get more segments: 60 units across gives 30, and the limits hold small
            // ones at 16 and large ones at 64.
            const int segments = std::clamp(int(std::max(w, h) * 0.5f), 16, 64);
            for (int i = 0; i < segments; ++i) {
                const float a = glm::two_pi<float>() * float(i) / float(segments);
                list.PathLineTo(ImVec2(w * 0.5f * (1 + std::cos(a)), h * 0.5f * (1 + std::sin(a))));
            }
        }
        // The path is still plain points here, so it can be moved before filling; PathFillConvex()
        // then empties it for the next shape.
        for (ImVec2& p : list._Path) p = frame.Map(p);
        list.PathFillConvex(color);
    }
    // The limit is in the frame's units: pixels on the screen, but the element's own units in the
    // world.
    if (!look.glyph.empty() && fonts_ && std::min(w, h) >= 6) {
        // On a 100 x 40 image the glyph is 24.8 high and starts 7.6 below the top edge.
        const float size = std::min(w, h) * 0.62f;
        const float width = fonts_->Measure(look.glyph, size, true);
        AddString(list, frame, true, size, {(w - width) * 0.5f, (h - size) * 0.5f},
                  Pack(GlyphColor(item.color)), look.glyph, false);
    }
}

// [SECTION] Texts

void UiRenderer::AddString(ImDrawList& list, const ItemFrame& frame, bool bold, float size,
                           glm::vec2 position, unsigned color, std::string_view text, bool italic) {
    const ImFont* font = fonts_ ? fonts_->Font(bold) : nullptr;
    if (!font || text.empty() || size <= 0) return;
    // Marks where this string's vertices begin, so that earlier geometry in the list is left alone
    // below.
    const int first = list.VtxBuffer.Size;
    // A direct frame can place the text at once. Otherwise it is laid out in frame units first and
    // its vertices are mapped afterwards.
    const ImVec2 at = frame.direct ? frame.Map(Vec(position)) : Vec(position);
    font->RenderText(&list, size, at, color, kNoCpuClip, text.data(), text.data() + text.size());
    if (!italic && frame.direct) return;
    const float baseline = position.y + size * fonts_->AscentRatio();
    for (int i = first; i < list.VtxBuffer.Size; ++i) {
        ImVec2 p = list.VtxBuffer[i].pos;
        // Takes the vertex back into frame units, so the slant and the final Map() work the same
        // for both kinds of frame.
        if (frame.direct) p = ImVec2(p.x - frame.tl.x, p.y - frame.tl.y);
        // Points above the baseline lean right and those below it lean left, while the baseline
        // stays where it was.
        if (italic) p.x += (baseline - p.y) * kItalicSlant;
        list.VtxBuffer[i].pos = frame.Map(p);
    }
}

void UiRenderer::AddText(ImDrawList& list, const UiDrawItem& item, const ItemFrame& frame, float unitScale) {
    if (!fonts_) return;
    const Text* text = AsText(item.graphic);
    TextLayoutInput input;
    // Points at the item's own lines, which must stay unchanged until the layout has been used.
    input.lines = &item.lines;
    input.box = {frame.width, frame.height};
    input.alignment = item.alignment;
    input.wrap = item.wrap;
    // Without a Text component the text is truncated, and an empty line takes a size of 14.
    input.truncate = !text || text->verticalOverflow == VerticalWrapMode::Truncate;
    input.lineSpacing = item.lineSpacing;
    // The component's font size is in its own units: 20 at a scale of 1.5 gives 30. The runs' own
    // sizes are not scaled here.
    input.emptyLineSize = (text ? float(text->fontSize.Get()) : 14.0f) * unitScale;
    input.ascentRatio = fonts_->AscentRatio();
    // Measures with the same font and weight that AddString() draws with, so line breaks and
    // alignment fit the drawn glyphs.
    input.measure = [this](std::string_view s, const TextStyle& style) {
        return fonts_->Measure(s, style.size, style.bold);
    };
    const TextLayout layout = TextLayout::Build(input);
    for (const PlacedRun& run : layout.runs)
        AddString(list, frame, run.style.bold, run.style.size, run.position, Pack(run.style.color), run.text,
                  run.style.italic);
    // The caret blinks twice a second.
    if (item.caret && std::fmod(realTime_, 1.0) < 0.5) {
        const glm::vec2 top = layout.caretPosition + glm::vec2(1, 0);
        // At a height of 30 the caret is 2.4 wide; it never gets thinner than one unit.
        const float width = std::max(1.0f, layout.caretHeight * 0.08f);
        // Takes the colour of the last run of the last line, or the item's colour when that line
        // has no runs.
        const glm::vec4 color = item.lines.empty() || item.lines.back().empty()
                                    ? item.color
                                    : item.lines.back().back().style.color;
        // The corners are mapped one by one, so the caret turns with its text.
        const ImVec2 a = frame.Map(Vec(top)), b = frame.Map(Vec(top + glm::vec2(width, 0)));
        const ImVec2 c = frame.Map(Vec(top + glm::vec2(width, layout.caretHeight)));
        const ImVec2 d = frame.Map(Vec(top + glm::vec2(0, layout.caretHeight)));
        list.AddQuadFilled(a, b, c, d, Pack(color));
    }
}

void UiRenderer::AddItem(ImDrawList& list, const UiDrawItem& item, const ItemFrame& frame, float unitScale) {
    if (item.kind == UiDrawKind::Image)
        AddImage(list, item, frame);
    else
        AddText(list, item, frame, unitScale);
}

// [SECTION] Screen and world

void UiRenderer::DrawScreen(const std::vector<UiDrawItem>& items, int width, int height, double realTime) {
    if (!fonts_ || !fonts_->IsBuilt() || items.empty()) return;
    realTime_ = realTime;
    ImDrawList& list = *list_;
    BeginList(list, true);
    const float h = float(height);
    // Items have y up from the bottom of the screen, the draw list y down from the top.
    auto toDraw = [h](glm::vec2 p) { return ImVec2(p.x, h - p.y); };
    for (const UiDrawItem& item : items) {
        if (item.clipped) {
            // Skipped before the push, so that pushes and pops stay balanced.
            if (item.clip.width <= 0 || item.clip.height <= 0) continue;
            // The flip swaps top and bottom: on a screen 600 high, a clip from y 100 to 200
            // becomes 400 to 500. The last argument makes it replace the clip below instead of
            // being cut by it.
            list.PushClipRect(ImVec2(item.clip.XMin(), h - item.clip.YMax()),
                              ImVec2(item.clip.XMax(), h - item.clip.YMin()), false);
        }
        // The corners come as bottom-left, top-left, top-right, bottom-right, so the frame starts
        // from index 1.
        const ItemFrame frame = ItemFrame::Of(toDraw(item.corners[1]), toDraw(item.corners[2]),
                                              toDraw(item.corners[3]), toDraw(item.corners[0]));
        float unitScale = 1;
        if (item.kind == UiDrawKind::Text && item.graphic) {
            const float localHeight = item.graphic->GetRectTransform().Rect().height;
            // A text 40 units high that covers 60 pixels has a scale of 1.5. A rectangle without
            // height keeps 1 and avoids the division.
            if (localHeight > 0) unitScale = frame.height / localHeight;
        }
        AddItem(list, item, frame, unitScale);
        if (item.clipped) list.PopClipRect();
    }
    // Among screen items the list order decides what is on top, not depth.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Top is 0 and bottom is height, matching the list's y-down space.
    Render(list, glm::ortho(0.0f, float(width), float(height), 0.0f, -1.0f, 1.0f), height, true);
}

void UiRenderer::DrawWorld(const std::vector<Graphic*>& graphics, const glm::mat4& viewProjection,
                           glm::vec3 eye, double realTime) {
    if (!fonts_ || !fonts_->IsBuilt() || graphics.empty()) return;
    realTime_ = realTime;
    struct Entry {
        Graphic* graphic;
        float distance;
    };
    std::vector<Entry> entries;
    for (Graphic* graphic : graphics) {
        // Elements of one tree are kept together and in their order: sort by the tree's root.
        const Transform* root = &graphic->GetTransform();
        while (root->Parent() && RectTransform::Find(root->Parent()->GetGameObject())) root = root->Parent();
        entries.push_back({graphic, glm::distance(eye, root->Position())});
    }
    // Blending needs the farther elements drawn first. The stable sort keeps the given order where
    // distances are equal, as they are within one tree.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.distance > b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Depth is tested but not written: the scene can hide an element, but elements on the same
    // plane do not hide each other.
    glDepthMask(GL_FALSE);
    // The y flip in the model matrix below reverses the winding, so culling could drop the front.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the element slightly towards the viewer, so one lying flush on a surface does not
    // flicker against it.
    glPolygonOffset(-1, -1);
    ImDrawList& list = *list_;
    for (const Entry& entry : entries) {
        const Graphic& graphic = *entry.graphic;
        UiDrawItem item;
        item.graphic = &graphic;
        item.color = graphic.DrawColor();
        UiRect area = graphic.GetRectTransform().Rect();
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            item.kind = UiDrawKind::Image;
            item.sprite = image->sprite;
            item.imageType = image->type;
            item.fillMethod = image->fillMethod;
            item.fillOrigin = image->fillOrigin;
            item.fillClockwise = image->fillClockwise;
            item.fillAmount = image->type == ImageType::Filled ? image->FillAmount() : 1.0f;
            if (image->type == ImageType::Filled && image->fillMethod == FillMethod::Horizontal) {
                const float cut = area.width * item.fillAmount;
                // Origin 1 keeps the far end: a width of 200 filled to 0.25 leaves 50, moved right
                // by 150.
                if (image->fillOrigin == 1) area.x += area.width - cut;
                area.width = cut;
            } else if (image->type == ImageType::Filled && image->fillMethod == FillMethod::Vertical) {
                const float cut = area.height * item.fillAmount;
                // The area has y up here, so origin 1 keeps the upper part.
                if (image->fillOrigin == 1) area.y += area.height - cut;
                area.height = cut;
            }
        } else if (const Text* text = AsText(&graphic)) {
            item.kind = UiDrawKind::Text;
            item.alignment = text->alignment;
            item.wrap = text->horizontalOverflow == HorizontalWrapMode::Wrap;
            item.lineSpacing = text->lineSpacing;
            item.lines = text->Lines();
            // AddText() colours glyphs from the runs and not from item.color, so the tint has to
            // be multiplied into each run.
            for (auto& line : item.lines)
                for (TextRun& run : line) run.style.color *= graphic.Tint();
        }
        // Texts are not skipped, because their runs carry an alpha of their own.
        if (item.color.w <= 0 && item.kind == UiDrawKind::Image) continue;
        // The list is started afresh for each element, as each is drawn with its own matrix. Edges
        // are left hard, without the one-unit soft border.
        BeginList(list, false);
        const ItemFrame frame = ItemFrame::Of(ImVec2(0, 0), ImVec2(area.width, 0),
                                              ImVec2(area.width, area.height), ImVec2(0, area.height));
        AddItem(list, item, frame, 1.0f);
        // The frame's origin is the area's top-left corner, its y pointing down.
        const glm::mat4 model = graphic.GetTransform().LocalToWorldMatrix() *
                                glm::translate(glm::mat4(1), glm::vec3(area.x, area.YMax(), 0)) *
                                glm::scale(glm::mat4(1), glm::vec3(1, -1, 1));
        // No scissor here, so the target height is not used.
        Render(list, viewProjection * model, 0, false);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Must be turned on again: with the mask off, later draws would write no depth and clearing
    // the depth buffer would have no effect.
    glDepthMask(GL_TRUE);
}

void UiRenderer::Render(const ImDrawList& list, const glm::mat4& projection, int targetHeight, bool scissor) {
    // Does not test fonts_, which is used below; both callers return early when it is null.
    if (list.CmdBuffer.Size == 0 || list.VtxBuffer.Size == 0 || !program_.IsValid()) return;
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uMatrix", projection);
    program_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fonts_->Texture());
    // Bound before the uploads, because the index data goes to whatever element buffer the bound
    // vertex array holds.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size * sizeof(ImDrawVert)),
                 list.VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size * sizeof(ImDrawIdx)),
                 list.IdxBuffer.Data, GL_STREAM_DRAW);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    // ImDrawIdx can be built as 16 or 32 bits, and the draw call has to agree with it.
    constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.UserCallback || cmd.ElemCount == 0) continue;
        if (scissor) {
            // Rounded outwards so that partly covered pixels are kept.
            const int x0 = std::max(0, int(std::floor(cmd.ClipRect.x)));
            const int y0 = std::max(0, int(std::floor(cmd.ClipRect.y)));
            const int x1 = int(std::ceil(cmd.ClipRect.z)), y1 = int(std::ceil(cmd.ClipRect.w));
            // Also avoids a negative size, which glScissor rejects.
            if (x1 <= x0 || y1 <= y0) continue;
            // OpenGL counts scissor rows from the bottom: with a target 600 high, rows 400 to 500
            // become y = 100 and a height of 100.
            glScissor(x0, targetHeight - y1, x1 - x0, y1 - y0);
        }
        // The offset is given in bytes, and VtxOffset is added to each index, as indices restart
        // at 0 for a new vertex offset.
        glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), kIndexType,
                                 reinterpret_cast<const void*>(cmd.IdxOffset * sizeof(ImDrawIdx)),
                                 static_cast<GLint>(cmd.VtxOffset));
    }
    // Left on, the last clip would also cut later draws and clears.
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace engine
