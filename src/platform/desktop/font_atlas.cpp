#include "platform/desktop/font_atlas.h"

#include "platform/app/log.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace engine {

FontAtlas::FontAtlas(FontFiles files) : files_(std::move(files)), atlas_(std::make_unique<ImFontAtlas>()) {}

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

const std::vector<unsigned char>* FontAtlas::FileBytes(const std::string& path) {
    auto it = fileBytes_.find(path);
    if (it != fileBytes_.end()) return it->second.empty() ? nullptr : &it->second;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> bytes;
    if (file) {
        bytes.resize(static_cast<std::size_t>(std::max<std::streamoff>(0, file.tellg())));
        file.seekg(0);
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) bytes.clear();
    }
    if (bytes.empty()) Debug::LogWarningf("fonts: cannot read {}", path);
    auto& stored = fileBytes_[path] = std::move(bytes);
    return stored.empty() ? nullptr : &stored;
}

bool FontAtlas::Build(const GlyphSet& glyphs, CjkFace face) {
    glyphs_ = glyphs;
    // The missing-glyph mark, so a character outside the set is visible as missing.
    glyphs_.Add(0xFFFD);
    face_ = face;
    ranges_ = glyphs_.Ranges();
    static_assert(sizeof(ImWchar) == sizeof(std::uint16_t));
    const auto* ranges = reinterpret_cast<const ImWchar*>(ranges_.data());

    atlas_->Clear();
    atlas_->Flags |= ImFontAtlasFlags_NoMouseCursors;
    auto addFace = [&](const std::string& latin, const std::string& cjk) -> ImFont* {
        ImFontConfig config;
        config.OversampleH = 1;
        config.OversampleV = 1;
        config.PixelSnapH = false;
        config.FontDataOwnedByAtlas = false;
        ImFont* font = nullptr;
        if (const auto* bytes = FileBytes(latin))
            font = atlas_->AddFontFromMemoryTTF(const_cast<unsigned char*>(bytes->data()), int(bytes->size()),
                                                kBakedSize, &config, ranges);
        if (!font) {
            ImFontConfig fallback;
            fallback.SizePixels = kBakedSize;
            font = atlas_->AddFontDefault(&fallback);
        }
        if (const auto* bytes = FileBytes(cjk)) {
            ImFontConfig merged = config;
            merged.MergeMode = true;
            merged.FontNo = static_cast<int>(face);
            atlas_->AddFontFromMemoryTTF(const_cast<unsigned char*>(bytes->data()), int(bytes->size()),
                                         kBakedSize, &merged, ranges);
        }
        return font;
    };
    regular_ = addFace(files_.regular, files_.cjkRegular);
    bold_ = addFace(files_.bold, files_.cjkBold);
    if (!atlas_->Build()) {
        Debug::LogError("fonts: the font atlas could not be built");
        regular_ = bold_ = nullptr;
        return false;
    }

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas_->GetTexDataAsAlpha8(&pixels, &width, &height);
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // One channel of coverage, read by the shaders as white with that alpha.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    atlas_->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture_)));
    // The pixels live on the card now.
    atlas_->ClearTexData();
    return true;
}

bool FontAtlas::HasGlyph(char32_t codePoint, bool bold) const {
    const ImFont* font = Font(bold);
    if (!font || codePoint > 0xFFFF) return false;
    return font->FindGlyphNoFallback(static_cast<ImWchar>(codePoint)) != nullptr;
}

char32_t FontAtlas::MissingGlyph() const {
    return regular_ ? static_cast<char32_t>(regular_->FallbackChar) : U'?';
}

float FontAtlas::Measure(std::string_view text, float size, bool bold) const {
    const ImFont* font = Font(bold);
    if (!font || text.empty()) return 0;
    return font->CalcTextSizeA(size, 1e9f, 0.0f, text.data(), text.data() + text.size()).x;
}

float FontAtlas::AscentRatio() const {
    return regular_ && regular_->FontSize > 0 ? regular_->Ascent / regular_->FontSize : 0.8f;
}

}  // namespace engine
