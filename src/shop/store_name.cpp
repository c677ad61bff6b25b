/*
 * Filters a store name one code point at a time, copying the bytes of accepted characters
 * unchanged, then trims what was kept.
 */
#include "shop/store_name.h"

#include <cstdint>

namespace {

// The length of the UTF-8 sequence starting at `text[i]` and its code point, or 0 when the bytes
// there are not a valid, shortest-form sequence.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& codePoint) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is invalid and never read past.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    // The minimum rejects longer spellings of a small value: C0 AF decodes to 0x2F, below 0x80.
    // Surrogates and values above U+10FFFF are no characters either.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

bool IsControl(std::uint32_t codePoint) {
    return codePoint <= 0x1F || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

std::optional<std::string> CleanStoreName(std::string_view name) {
    std::string kept;
    kept.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        std::uint32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(name, i, codePoint);
        if (length == 0) {
            ++i;  // a stray byte: dropped, the rest is read on
            continue;
        }
        if (!IsControl(codePoint)) kept.append(name.substr(i, length));
        i += length;
    }
    // Trimming follows filtering, because a dropped character can expose a blank: tab, blank,
    // "Shop" first becomes " Shop". Only U+0020 counts as a blank here.
    const std::size_t first = kept.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = kept.find_last_not_of(' ');
    return kept.substr(first, last - first + 1);
}
