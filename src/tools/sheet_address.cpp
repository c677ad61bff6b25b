// The addresses of a spreadsheet tab.

#include "tools/read_google_sheets.h"

namespace {

bool IsUnreservedByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string ReadGoogleSheets::EscapeId(std::string_view id) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(id.size());
    for (const char ch : id) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreservedByte(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string ReadGoogleSheets::EditUrl(std::string_view baseUrl, std::string_view sheetId,
                                      std::string_view gridId) {
    return std::string(baseUrl) + "/spreadsheets/d/" + EscapeId(sheetId) + "/edit#gid=" + EscapeId(gridId);
}

std::string ReadGoogleSheets::ExportUrl(std::string_view baseUrl, std::string_view id,
                                        std::string_view gridId) {
    return std::string(baseUrl) + "/spreadsheet/ccc?key=" + EscapeId(id) +
           "&usp=sharing&output=csv&id=KEY&gid=" + EscapeId(gridId);
}
