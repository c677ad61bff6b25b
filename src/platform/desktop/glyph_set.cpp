/*
 * Collects the code points that the fonts must cover and turns them into a range list for the
 * baker. Text comes in as UTF-8, directly or from the strings of JSON files, and Decode splits it
 * before it reaches the ordered set. That order is what lets Ranges join neighbours in a single
 * walk.
 */
#include "platform/desktop/glyph_set.h"

#include "platform/app/log.h"
#include "platform/storage/data_asset.h"

#include <nlohmann/json.hpp>
#include <unicode/uchar.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// Walks the document recursively. Numbers, booleans and nulls add nothing.
void AddStrings(const nlohmann::json& value, GlyphSet& set) {
    if (value.is_string()) {
        set.AddText(value.get_ref<const std::string&>());
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            set.AddText(key);
            AddStrings(item, set);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) AddStrings(item, set);
    }
}

}  // namespace

std::vector<char32_t> GlyphSet::Decode(std::string_view utf8) {
    std::vector<char32_t> out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The top bits of the lead byte give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // Skipping a single byte, also for a sequence cut off by the end of the text, lets
        // decoding pick up at the next good lead byte.
        if (length == 0 || i + std::size_t(length) > utf8.size()) {
            ++i;
            continue;
        }
        // The mask strips the length bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. For
        // C3 A9, C3 leaves 3, and (3 << 6) | 0x29 gives E9, the letter é.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // Only the lead byte is dropped, so the byte that broke the sequence is still decoded in
        // its own right.
        if (!valid) {
            ++i;
            continue;
        }
        out.push_back(cp);
        i += std::size_t(length);
    }
    return out;
}

void GlyphSet::AddAscii() {
    for (char32_t c = 0x20; c < 0x7F; ++c) codePoints_.insert(c);
}

// Control characters such as tabs and line breaks are dropped, as they have no glyph.
void GlyphSet::AddText(std::string_view utf8) {
    for (char32_t c : Decode(utf8))
        if (c >= 0x20) codePoints_.insert(c);
}

bool GlyphSet::AddJsonFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        Debug::LogWarningf("fonts: cannot read {}; its characters may show as boxes", path);
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, tested below.
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    if (document.is_discarded()) {
        Debug::LogWarningf("fonts: {} is not JSON; its characters may show as boxes", path);
        return false;
    }
    AddStrings(document, *this);
    return true;
}

void GlyphSet::AddAssetFolders(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        std::error_code error;
        const std::filesystem::path dir = AssetPath(folder);
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir, error))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        if (error) Debug::LogWarningf("fonts: cannot list {}: {}", dir.string(), error.message());
        // Directory order is unspecified; sorting makes the files load, and their warnings appear,
        // in the same order on each run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) AddJsonFile(file.string());
    }
}

// For A, B, C and a, the result is 41 43 61 61 0 in hexadecimal. Code point 0 is left out because
// 0 ends the list.
std::vector<std::uint16_t> GlyphSet::Ranges() const {
    std::vector<std::uint16_t> ranges;
    for (char32_t c : codePoints_) {
        if (c == 0 || c > 0xFFFF) continue;
        const auto code = static_cast<std::uint16_t>(c);
        if (!ranges.empty() && ranges.back() + 1 == code)
            ranges.back() = code;
        else
            ranges.insert(ranges.end(), {code, code});
    }
    ranges.push_back(0);
    return ranges;
}

GlyphSet GlyphSet::ForGameTexts() {
    GlyphSet set;
    set.AddAscii();
    set.AddAssetFolders({"localization", "catalogue"});
    // Must come last, since it capitalises only what the set already holds.
    set.AddUpperCase();
    return set;
}

void GlyphSet::AddUpperCase() {
    // A copy is walked because Add inserts into the set itself. u_toupper maps one character to
    // one, and returns a character without a capital unchanged.
    const std::set<char32_t> held = codePoints_;
    for (const char32_t c : held) Add(static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))));
    Add(U'\u0130');
}

}  // namespace engine
