#pragma once
// JSON text in and out: parsing without exceptions escaping, and the writer that prints floats
// with their shortest single-precision text. One writer makes every JSON text: JsonTextWriter,
// fed value by value, either straight from a record's field list (ToJson, json_records.h) or
// from a tree (DumpJson).

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

/// Parses the whole of `text` into `out`. On failure returns false, leaves `out` alone and, when
/// `error` is given, describes the problem there. Logs nothing: the caller knows which file it was.
bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, std::string* error = nullptr);

/// True for a byte that JSON text holds as it is within quotes (as nlohmann writes strings):
/// printable ASCII and DEL, but the quote and the backslash. Any other byte makes the writer
/// escape the text.
constexpr bool IsPlainJsonByte(unsigned char byte) {
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

/// True when every byte of `text` is plain (the field names of records, checked when compiling).
constexpr bool IsPlainJsonText(std::string_view text) {
    for (const char c : text)
        if (!IsPlainJsonByte(static_cast<unsigned char>(c))) return false;
    return true;
}

/// Writes JSON text, one value at a time, in nlohmann's layout: pretty (every member and element
/// on a line of its own, indented 4 spaces a level, ": " after a key) or compact (no whitespace at
/// all). An empty object or list prints as {} or []. Strings are escaped as nlohmann escapes them
/// (UTF-8 kept, control characters as \n or \u0001), with invalid UTF-8 replaced by U+FFFD rather
/// than failing. Inside an object every value follows its Key; every Begin is closed by its End.
/// The text grows in one buffer of its own, which Take hands over.
class JsonTextWriter {
public:
    /// `expectedSize`: room to reserve at once (the size of a similar text written before).
    explicit JsonTextWriter(bool pretty = true, std::size_t expectedSize = 0);

    void Null() {
        BeforeValue();
        Put("null");
    }
    void Bool(bool value) {
        BeforeValue();
        Put(value ? std::string_view("true") : std::string_view("false"));
    }
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    /// A float as its shortest text ("0.1", "20.0", "1e-08", "-0.0"); a non-finite one as null.
    void Float(float value);
    /// A double that is the shortest-text double of a float prints as that float's text, any other
    /// as nlohmann prints it ("0.3333333333333333", "1e+300"), a non-finite one as null.
    void Double(double value);
    void String(std::string_view text) {
        BeforeValue();
        PutQuoted(text);
    }
    /// A value already in JSON form, written as it is.
    void RawValue(std::string_view json) {
        BeforeValue();
        Put(json);
    }

    void BeginObject() { Open('{'); }
    /// The key of the object member whose value comes next.
    void Key(std::string_view name);
    /// The same for a key known to be plain (IsPlainJsonText), which is then not checked again.
    void PlainKey(std::string_view name);
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    /// The length of the text so far.
    std::size_t Size() const { return size_; }
    /// Hands over the text; the writer is left empty.
    std::string Take();

private:
    static constexpr std::size_t kIndent = 4;
    static constexpr std::size_t kSpacesBlock = 32;
    static constexpr char kSpaces[kSpacesBlock + 1] = "                                ";

    // A pointer to `count` free characters at the end of the text; `Advance` then takes them.
    char* Room(std::size_t count) {
        if (buffer_.size() - size_ < count) Grow(count);
        return buffer_.data() + size_;
    }
    void Advance(const char* end) { size_ = static_cast<std::size_t>(end - buffer_.data()); }
    void Grow(std::size_t count);
    void Put(char c) {
        *Room(1) = c;
        ++size_;
    }
    void Put(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        size_ += text.size();
    }
    // `count` spaces at `at`, which has room for max(count, kSpacesBlock): up to a block they are
    // written as a whole block (a few stores, no call), whose surplus the next text overwrites.
    static char* PutSpaces(char* at, std::size_t count) {
        if (count <= kSpacesBlock) {
            std::memcpy(at, kSpaces, kSpacesBlock);
        } else {
            std::memset(at, ' ', count);
        }
        return at + count;
    }
    // A short text (a key, a number) copied without a call to memcpy for its unknown length.
    static char* PutShort(char* at, std::string_view text) {
        const char* from = text.data();
        const std::size_t n = text.size();
        if (n >= 8 && n <= 16) {
            std::memcpy(at, from, 8);
            std::memcpy(at + n - 8, from + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(at, from, 4);
            std::memcpy(at + n - 4, from + n - 4, 4);
        } else if (n < 4) {
            for (std::size_t i = 0; i < n; ++i) at[i] = from[i];
        } else {
            std::memcpy(at, from, n);
        }
        return at + n;
    }
    // The separator and the line break before the next item of the innermost object or list.
    char* PutItemStart(char* at) {
        char& hasItems = open_.back();
        if (hasItems) *at++ = ',';
        hasItems = 1;
        if (pretty_) {
            *at++ = '\n';
            at = PutSpaces(at, open_.size() * kIndent);
        }
        return at;
    }
    std::size_t ItemStartRoom() const { return 2 + open_.size() * kIndent + kSpacesBlock; }
    // Before a value: nothing after a key or at the top, a separator and a line break in a list.
    void BeforeValue() {
        if (afterKey_) {
            afterKey_ = false;
        } else if (!open_.empty()) {
            Advance(PutItemStart(Room(ItemStartRoom())));
        }
    }
    void Open(char bracket) {
        BeforeValue();
        Put(bracket);
        open_.push_back(0);
    }
    void Close(char bracket);
    void PutQuoted(std::string_view text);
    void PutEscaped(std::string_view text);

    std::string buffer_;
    std::size_t size_ = 0;
    bool pretty_;
    bool afterKey_ = false;
    // One entry for each open object or list, innermost last: 1 once it has an item.
    std::string open_;
};

/// Writes a JSON tree as text with JsonTextWriter: pretty (4-space indents, one value per line)
/// or compact. Numbers that are the shortest-text double of a float print as that float's
/// shortest text; other doubles as nlohmann prints them; non-finite numbers as null. Invalid
/// UTF-8 in strings is replaced with U+FFFD rather than failing.
std::string DumpJson(const nlohmann::ordered_json& value, bool pretty = true);

}  // namespace engine
