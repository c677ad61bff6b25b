#pragma once
// The interface's fonts, baked by Dear ImGui into one texture: DejaVu Sans regular and bold,
// each with Noto Sans CJK merged in for the characters DejaVu lacks. The CJK face follows the
// language (Japanese, Korean or Simplified Chinese shapes of the same characters), and only
// the characters of a GlyphSet are baked (the CJK font is left out, never read, while DejaVu
// has them all). Fonts are baked at one large size and drawn at any size.

#include "platform/desktop/glyph_set.h"

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine {

/// The face of the CJK font collection, by its index in the file.
enum class CjkFace { Japanese = 0, Korean = 1, SimplifiedChinese = 2 };

/// Where the fonts are read from.
struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string cjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    std::string cjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
};

class FontAtlas {
public:
    /// Pixel height the glyphs are baked at.
    static constexpr float kBakedSize = 48;
    /// Halvings of the texture kept for small text (48 down to 6 pixels).
    static constexpr int kMipLevels = 3;

    explicit FontAtlas(FontFiles files = {});
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    /// Bakes the glyphs of `glyphs` with the CJK face and uploads the texture (a GL context
    /// must be current). Missing font files are logged; the built-in font stands in for them.
    bool Build(const GlyphSet& glyphs, CjkFace face);
    /// Build in two halves: Bake rasterises into memory and needs no GL context, nor logs (it
    /// may run on another thread while nothing else uses the atlas); Upload, on the GL
    /// thread, logs what Bake met and sends the pixels to the card. False when the atlas
    /// could not be made (then nothing is uploaded).
    bool Bake(const GlyphSet& glyphs, CjkFace face);
    bool Upload();
    /// Whether Bake made pixels that wait for Upload.
    bool IsBaked() const { return !levels_.empty(); }
    bool IsBuilt() const { return texture_ != 0; }
    CjkFace Face() const { return face_; }
    const GlyphSet& Glyphs() const { return glyphs_; }

    ImFont* Font(bool bold) const { return bold ? bold_ : regular_; }
    ImFontAtlas& Atlas() const { return *atlas_; }
    GLuint Texture() const { return texture_; }

    /// Whether the font has its own glyph for the character (not the missing-glyph one).
    bool HasGlyph(char32_t codePoint, bool bold = false) const;
    /// The glyph drawn for characters the font lacks.
    char32_t MissingGlyph() const;
    /// The width of a one-line text at a pixel size.
    float Measure(std::string_view text, float size, bool bold) const;
    /// The part of the glyph box above the baseline, per pixel of size.
    float AscentRatio() const;

private:
    /// A font file mapped into memory (the CJK collections are large; only the glyphs used are
    /// ever read from them).
    struct MappedFile {
        void* data = nullptr;
        std::size_t size = 0;
    };
    const MappedFile* File(const std::string& path);
    /// Whether the font (the first of the file) has a glyph of its own for every character.
    static bool HoldsAll(const MappedFile& file, const GlyphSet& glyphs);

    /// One level of the texture, from the full size down, waiting for Upload.
    struct Level {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> pixels;
    };

    FontFiles files_;
    std::vector<Level> levels_;
    /// What Bake met, logged by Upload.
    struct Problem {
        bool error = false;
        std::string line;
    };
    std::vector<Problem> problems_;
    std::map<std::string, MappedFile> mapped_;
    std::unique_ptr<ImFontAtlas> atlas_;
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    GLuint texture_ = 0;
    CjkFace face_ = CjkFace::Japanese;
    GlyphSet glyphs_;
    std::vector<std::uint16_t> ranges_;
};

}  // namespace engine
