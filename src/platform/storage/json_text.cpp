/*
 * Produces and parses JSON text. JsonTextWriter appends pieces to one oversized buffer, with a
 * stack of open containers deciding separators and indents, and Take hands the finished text over.
 * Plain strings and floats are written in place; strings needing escapes and doubles that are no
 * float's shortest text go through nlohmann. DumpJson drives the same writer from a tree, so both
 * routes share one formatting.
 */
#include "platform/storage/json_text.h"

#include "platform/storage/json_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// IsPlainJsonByte as a table. A text with any byte that is not plain goes through nlohmann's
// own escaping.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (std::size_t byte = 0; byte < plain.size(); ++byte)
        plain[byte] = IsPlainJsonByte(static_cast<unsigned char>(byte));
    return plain;
}();

// The texts of the floats written last, by bit pattern. A save writes mostly the floats of the
// save before it (every piece and carton that did not move), and copying a text is much cheaper
// than finding the shortest one again. Zero-initialised, per thread; an entry of length 0 is empty.
struct FloatTextCache {
    static constexpr std::size_t kEntries = 1024;
    // Together with 4 bytes of bits and 1 of length this fills an entry to 24 bytes, without
    // padding.
    static constexpr std::size_t kTextRoom = 19;
    struct Entry {
        std::uint32_t bits;
        std::uint8_t length;
        char text[kTextRoom];
    };
    Entry entries[kEntries];
};
thread_local FloatTextCache floatTexts;

bool IsPlain(std::string_view text) {
    // The cast matters where char is signed: a byte of 0x80 or above would give a negative index.
    // Empty text counts as plain.
    for (const char c : text)
        if (!kPlainBytes[static_cast<unsigned char>(c)]) return false;
    return true;
}

void WriteTree(const Json& value, JsonTextWriter& writer) {
    switch (value.type()) {
        case Json::value_t::object:
            writer.BeginObject();
            for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
                writer.Key(key);
                WriteTree(member, writer);
            }
            writer.EndObject();
            return;
        case Json::value_t::array:
            writer.BeginArray();
            for (const Json& element : value.get_ref<const Json::array_t&>()) WriteTree(element, writer);
            writer.EndArray();
            return;
        case Json::value_t::string:
            writer.String(value.get_ref<const std::string&>());
            return;
        case Json::value_t::boolean:
            writer.Bool(value.get<bool>());
            return;
        case Json::value_t::number_integer:
            writer.Integer(value.get<std::int64_t>());
            return;
        case Json::value_t::number_unsigned:
            writer.Unsigned(value.get<std::uint64_t>());
            return;
        case Json::value_t::number_float:
            writer.Double(value.get<double>());
            return;
        case Json::value_t::null:
        case Json::value_t::discarded:
            writer.Null();
            return;
        // Binary values end up here, and are dumped compactly even in pretty text.
        default:
            writer.RawValue(value.dump(-1, ' ', false, Json::error_handler_t::replace));
            return;
    }
}

}  // namespace

JsonTextWriter::JsonTextWriter(bool pretty, std::size_t expectedSize) : pretty_(pretty) {
    buffer_.resize(expectedSize > 0 ? expectedSize : 256);
}

void JsonTextWriter::Grow(std::size_t count) {
    // Doubling alone may not be enough: with 256 bytes, 250 of them used, a request for 600 needs
    // 850, not 512. Resizing can move the buffer, so pointers taken into it earlier must not be
    // used afterwards.
    buffer_.resize(std::max(buffer_.size() * 2, size_ + count));
}

std::string JsonTextWriter::Take() {
    // The buffer is longer than the text, so it is cut to the written size first. The resets below
    // leave the writer ready for a new text in the same style.
    buffer_.resize(size_);
    std::string text = std::move(buffer_);
    buffer_.clear();
    size_ = 0;
    open_.clear();
    afterKey_ = false;
    return text;
}

void JsonTextWriter::Key(std::string_view name) {
    if (IsPlain(name)) {
        PlainKey(name);
        return;
    }
    Advance(PutItemStart(Room(ItemStartRoom())));
    PutEscaped(name);
    Put(pretty_ ? std::string_view(": ") : std::string_view(":"));
    afterKey_ = true;
}

// The 4 extra characters are two quotes, the colon and the space of pretty text. The name is not
// checked here, so one that needs escaping must go through Key.
void JsonTextWriter::PlainKey(std::string_view name) {
    // In one go: the separator, the line break, "name": .
    char* at = PutItemStart(Room(ItemStartRoom() + name.size() + 4));
    *at++ = '"';
    at = PutShort(at, name);
    *at++ = '"';
    *at++ = ':';
    if (pretty_) *at++ = ' ';
    Advance(at);
    afterKey_ = true;
}

void JsonTextWriter::Close(char bracket) {
    const bool hadItems = open_.back() != 0;
    // Popped before the indent is computed, so the bracket lines up with the parent's depth. A
    // container without items skips the line break and closes as {} or [].
    open_.pop_back();
    const std::size_t indent = open_.size() * kIndent;
    char* at = Room(indent + 2 + kSpacesBlock);
    if (hadItems && pretty_) {
        *at++ = '\n';
        at = PutSpaces(at, indent);
    }
    *at++ = bracket;
    Advance(at);
}

void JsonTextWriter::Integer(std::int64_t value) {
    BeforeValue();
    // The longest 64-bit integer takes 20 characters, sign included, so to_chars cannot run out of
    // room.
    char* at = Room(24);
    Advance(std::to_chars(at, at + 24, value).ptr);
}

void JsonTextWriter::Unsigned(std::uint64_t value) {
    BeforeValue();
    char* at = Room(24);
    Advance(std::to_chars(at, at + 24, value).ptr);
}

void JsonTextWriter::Float(float value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        Put("null");
        return;
    }
    // Every finite float's shortest-text double reads back as that float (json_number.h), so this
    // is the text Double() prints for FloatToShortestDouble(value), without the round trip.
    char* at = Room(kShortestFloatTextRoom);
    // Compared as bits because 0.0f == -0.0f, yet their texts differ.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Shifting 32 bits right by 22 leaves 10, an index of 0 to 1023. This must stay in step with
    // kEntries. Floats that share a slot replace each other.
    FloatTextCache::Entry& cached = floatTexts.entries[(bits * 2654435761u) >> 22];
    if (cached.length != 0 && cached.bits == bits) {
        // Copies the full fixed size whatever the length; the surplus lies past the advanced end
        // and is overwritten or cut off later.
        std::memcpy(at, cached.text, FloatTextCache::kTextRoom);
        Advance(at + cached.length);
        return;
    }
    char* const end = WriteShortestFloatText(value, at);
    const auto length = static_cast<std::size_t>(end - at);
    if (length <= FloatTextCache::kTextRoom) {
        cached.bits = bits;
        cached.length = static_cast<std::uint8_t>(length);
        std::memcpy(cached.text, at, length);
    }
    Advance(end);
}

void JsonTextWriter::Double(double value) {
    BeforeValue();
    float single = 0.0f;
    if (!std::isfinite(value)) {
        // A tree holds 0.1f as the double 0.1, which is recognised below and printed as the
        // float's "0.1". A double such as 0.30000000000000004 matches no float's shortest text and
        // keeps all its digits.
        Put("null");
    } else if (FloatOfShortestDouble(value, single)) {
        Advance(WriteShortestFloatText(single, Room(kShortestFloatTextRoom)));
    } else {
        Put(Json(value).dump());
    }
}

void JsonTextWriter::PutQuoted(std::string_view text) {
    if (!IsPlain(text)) {
        PutEscaped(text);
        return;
    }
    char* at = Room(text.size() + 2);
    *at++ = '"';
    at = PutShort(at, text);
    *at++ = '"';
    Advance(at);
}

void JsonTextWriter::PutEscaped(std::string_view text) {
    // Escapes, UTF-8 and invalid bytes: exactly as nlohmann writes them.
    Put(Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, std::string* error) {
    try {
        // A parse error throws before the assignment, so `out` keeps its old value on failure.
        // Text left over after the JSON value is an error too.
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::exception& exception) {
        if (error) *error = exception.what();
        return false;
    }
}

std::string DumpJson(const nlohmann::ordered_json& value, bool pretty) {
    JsonTextWriter writer(pretty);
    WriteTree(value, writer);
    return writer.Take();
}

}  // namespace engine
