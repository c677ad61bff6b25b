/*
 * Turns font files into a glyph texture in two stages that meet in levels_. Bake maps the files,
 * has ImGui rasterise the wanted characters and fills levels_ with the full image and its
 * halvings; Upload sends them to GL and empties levels_ again. Problems met while baking wait in
 * problems_, because only Upload logs. The font pointers come from the last Bake, and the
 * measuring methods fall back to fixed answers while there are none.
 */
#include "platform/desktop/font_atlas.h"

#include "platform/app/log.h"

#include <fmt/format.h>

#include <imgui.h>
#include <stb_truetype.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

FontAtlas::FontAtlas(FontFiles files) : files_(std::move(files)), atlas_(std::make_unique<ImFontAtlas>()) {}

// The atlas goes before the mappings, since its font sources point into the mapped files. A GL
// context must be current if a texture was made.
FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
    atlas_.reset();
    for (auto& [path, file] : mapped_)
        if (file.data) munmap(file.data, file.size);
}

// Maps a file on first request and remembers the result, failures included, so a missing file is
// reported once and not tried again. Entries of a std::map do not move, so returned pointers
// survive later insertions.
const FontAtlas::MappedFile* FontAtlas::File(const std::string& path) {
    auto it = mapped_.find(path);
    if (it == mapped_.end()) {
        MappedFile file;
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        // An empty file is turned away here because mmap refuses a length of zero.
        if (fd >= 0 && fstat(fd, &info) == 0 && info.st_size > 0) {
            void* data = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) file = {data, static_cast<std::size_t>(info.st_size)};
        }
        // The mapping stays valid after its descriptor is closed.
        if (fd >= 0) close(fd);
        if (!file.data) problems_.push_back({false, fmt::format("fonts: cannot read {}", path)});
        it = mapped_.emplace(path, file).first;
    }
    return it->second.data ? &it->second : nullptr;
}

// Glyph index 0 is the font's missing glyph, so one such answer settles the matter. Characters
// above 0xFFFF are passed over, since the 16-bit ranges given to ImGui cannot hold them.
bool FontAtlas::HoldsAll(const MappedFile& file, const GlyphSet& glyphs) {
    stbtt_fontinfo info;
    const auto* data = static_cast<const unsigned char*>(file.data);
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&info, data, offset)) return false;
    for (const char32_t c : glyphs.CodePoints())
        if (c <= 0xFFFF && stbtt_FindGlyphIndex(&info, static_cast<int>(c)) == 0) return false;
    return true;
}

bool FontAtlas::Build(const GlyphSet& glyphs, CjkFace face) {
    const bool baked = Bake(glyphs, face);
    // Upload runs even after a failed bake, so the reasons get logged. It then finds no levels and
    // leaves any earlier texture alone.
    return Upload() && baked;
}

bool FontAtlas::Bake(const GlyphSet& glyphs, CjkFace face) {
    levels_.clear();
    glyphs_ = glyphs;
    // The missing-glyph mark, so a character outside the set is visible as missing.
    glyphs_.Add(0xFFFD);
    face_ = face;
    // Kept in a member because ImGui stores the pointer to the ranges and reads them later, during
    // atlas_->Build().
    ranges_ = glyphs_.Ranges();
    static_assert(sizeof(ImWchar) == sizeof(std::uint16_t));
    const auto* ranges = reinterpret_cast<const ImWchar*>(ranges_.data());

    // This destroys the ImFont objects of the previous bake, so pointers taken from Font() must
    // not be kept across a bake.
    atlas_->Clear();
    atlas_->Flags |= ImFontAtlasFlags_NoMouseCursors;
    // Room around each glyph, so the smaller copies do not bleed one glyph into the next.
    atlas_->TexGlyphPadding = 1 << kMipLevels;
    // Adds one weight: the Latin face first, or ImGui's built-in font if that fails, then the CJK
    // face merged into it where needed.
    auto addFace = [&](const std::string& latin, const std::string& cjk) -> ImFont* {
        ImFontConfig config;
        config.OversampleH = 1;
        config.OversampleV = 1;
        config.PixelSnapH = false;
        // The bytes belong to the file mapping. If the atlas owned them, it would try to free
        // mapped memory.
        config.FontDataOwnedByAtlas = false;
        ImFont* font = nullptr;
        const MappedFile* latinFile = File(latin);
        if (latinFile)
            font = atlas_->AddFontFromMemoryTTF(latinFile->data, int(latinFile->size), kBakedSize, &config,
                                                ranges);
        if (!font) {
            ImFontConfig fallback;
            fallback.SizePixels = kBakedSize;
            font = atlas_->AddFontDefault(&fallback);
        }
        // The CJK collection is opened only for characters the Latin face lacks: a game in a
        // Latin language never reads its 20 MB.
        const bool cjkNeeded = !latinFile || !HoldsAll(*latinFile, glyphs_);
        if (const MappedFile* file = cjkNeeded ? File(cjk) : nullptr) {
            ImFontConfig merged = config;
            // Merging adds to the font added just before, so the order matters. Characters the
            // Latin face already supplied keep its glyphs.
            merged.MergeMode = true;
            merged.FontNo = static_cast<int>(face);
            atlas_->AddFontFromMemoryTTF(file->data, int(file->size), kBakedSize, &merged, ranges);
        }
        return font;
    };
    regular_ = addFace(files_.regular, files_.cjkRegular);
    bold_ = addFace(files_.bold, files_.cjkBold);
    if (!atlas_->Build()) {
        problems_.push_back({true, "fonts: the font atlas could not be built"});
        // The pointers are cleared so that Measure and HasGlyph answer 0 and false.
        regular_ = bold_ = nullptr;
        return false;
    }

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas_->GetTexDataAsAlpha8(&pixels, &width, &height);
    // Smaller copies for text drawn well below the baked size, made here: the software
    // driver's own mipmap pass costs more than the whole bake.
    levels_.push_back({width, height, {pixels, pixels + std::size_t(width) * std::size_t(height)}});
    // Makes at most three halvings after the full image: 1024x512 is followed by 512x256, 256x128
    // and 128x64. Integer halving matches the sizes GL expects of successive mipmap levels.
    while (int(levels_.size()) <= kMipLevels && levels_.back().width >= 2 && levels_.back().height >= 2) {
        // This reference is valid only until the push_back below, which may move the vector's
        // storage.
        const Level& level = levels_.back();
        const std::size_t w = std::size_t(level.width);
        Level half{level.width / 2, level.height / 2, {}};
        half.pixels.resize(std::size_t(half.width) * std::size_t(half.height));
        for (int y = 0; y < half.height; ++y)
            for (int x = 0; x < half.width; ++x) {
                const std::size_t i = std::size_t(2 * y) * w + std::size_t(2 * x);
                const int sum =
                    level.pixels[i] + level.pixels[i + 1] + level.pixels[i + w] + level.pixels[i + w + 1];
                // Adding 2 rounds to nearest: 255, 255, 0 and 0 sum to 510 and give 128. Four
                // times 255 still gives 255, so the byte cannot overflow.
                half.pixels[std::size_t(y) * std::size_t(half.width) + std::size_t(x)] =
                    static_cast<unsigned char>((sum + 2) / 4);
            }
        levels_.push_back(std::move(half));
    }
    // The pixels are kept in the levels until they go to the card.
    atlas_->ClearTexData();
    return true;
}

bool FontAtlas::Upload() {
    for (const Problem& problem : problems_) {
        if (problem.error)
            Debug::LogError(problem.line);
        else
            Debug::LogWarning(problem.line);
    }
    problems_.clear();
    if (levels_.empty()) return false;
    // The texture name is made once and refilled by later bakes, so it stays the same for whoever
    // holds it.
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are tightly packed bytes. With GL's default alignment of 4, a row of 6 would be read as
    // if it took 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < levels_.size(); ++i)
        glTexImage2D(GL_TEXTURE_2D, GLint(i), GL_R8, levels_[i].width, levels_[i].height, 0, GL_RED,
                     GL_UNSIGNED_BYTE, levels_[i].pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // The mipmap filter needs every level up to this limit to exist, so the limit is the last one
    // uploaded.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(levels_.size()) - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // One channel of coverage, read by the shaders as white with that alpha.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glBindTexture(GL_TEXTURE_2D, 0);
    atlas_->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture_)));
    // The pixels live on the card now.
    levels_.clear();
    return true;
}

bool FontAtlas::HasGlyph(char32_t codePoint, bool bold) const {
    const ImFont* font = Font(bold);
    // Without the range check the cast would cut 0x1F600 to 0xF600 and look up a different
    // character.
    if (!font || codePoint > 0xFFFF) return false;
    return font->FindGlyphNoFallback(static_cast<ImWchar>(codePoint)) != nullptr;
}

char32_t FontAtlas::MissingGlyph() const {
    return regular_ ? static_cast<char32_t>(regular_->FallbackChar) : U'?';
}

float FontAtlas::Measure(std::string_view text, float size, bool bold) const {
    const ImFont* font = Font(bold);
    if (!font || text.empty()) return 0;
    // A wrap width of 0 turns wrapping off, and the huge maximum width keeps the text from being
    // cut short.
    return font->CalcTextSizeA(size, 1e9f, 0.0f, text.data(), text.data() + text.size()).x;
}

float FontAtlas::AscentRatio() const {
    // An ascent of 36 at size 48 would give 0.75; 0.8 stands in while no font is baked.
    return regular_ && regular_->FontSize > 0 ? regular_->Ascent / regular_->FontSize : 0.8f;
}

}  // namespace engine
