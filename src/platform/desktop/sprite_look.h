#pragma once
// How a sprite the game has no artwork for is drawn: a shape in the image's colour (a plain
// rectangle, a rounded panel or a disc) and, for icons, a glyph chosen from the sprite's name
// ("icon_settings" shows a gear, "btn_close" a cross; any other icon its first letter).

#include <string>
#include <string_view>

namespace engine {

enum class SpriteShape { Rectangle, Rounded, Disc };

struct SpriteLook {
    SpriteShape shape = SpriteShape::Rectangle;
    /// UTF-8 text drawn in the middle; empty for none.
    std::string glyph;

    /// The look of a sprite name (an empty name is a plain rectangle).
    static SpriteLook Of(std::string_view spriteName);
    /// Every glyph the looks may use, for the font atlas.
    static std::string AllGlyphs();
};

}  // namespace engine
