#pragma once
// A set of characters for the font atlas: the drawer's own, then those of each text as it
// first shows (ForGameTexts gathers every authored text of every language at once). Baking
// only these keeps the atlas small (a few hundred CJK characters at most, not the tens of
// thousands of the full ranges) and quick to build.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GlyphSet {
public:
    /// The printable ASCII characters.
    void AddAscii();
    /// Every character of a UTF-8 text (malformed bytes are skipped).
    void AddText(std::string_view utf8);
    void Add(char32_t codePoint) { codePoints_.insert(codePoint); }
    /// Every string (keys and values) of a JSON file; false (logged) when it cannot be read.
    bool AddJsonFile(const std::string& path);
    /// Every *.json file directly in these folders of the assets folder ("localization").
    void AddAssetFolders(const std::vector<std::string>& folders);
    /// The capitals of the characters held (labels are shown upper-cased too), with the
    /// Turkish dotted capital I that "i" becomes there.
    void AddUpperCase();

    bool Contains(char32_t codePoint) const { return codePoints_.contains(codePoint); }
    std::size_t Size() const { return codePoints_.size(); }
    const std::set<char32_t>& CodePoints() const { return codePoints_; }
    /// Inclusive ranges as pairs, ended by a 0, for the font baker; code points above U+FFFF
    /// (which 16-bit atlases cannot hold) are left out.
    std::vector<std::uint16_t> Ranges() const;

    /// The set the game's fonts are built from: ASCII plus the translation table and catalogue.
    static GlyphSet ForGameTexts();

    /// Decodes UTF-8 into code points (malformed bytes are skipped).
    static std::vector<char32_t> Decode(std::string_view utf8);

private:
    std::set<char32_t> codePoints_;
};

}  // namespace engine
