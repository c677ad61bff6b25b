#include "tools/fill_data.h"

#include <fmt/format.h>

std::string FillError::Describe() const {
    return fmt::format("row {}, column {} ({}) \"{}\": {}", sheetRow, column, header, text, message);
}

namespace fill_detail {

std::string WithoutCarriageReturns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '\r') out += c;
    return out;
}

}  // namespace fill_detail

std::size_t CountDataRows(const SheetTable& table) {
    std::size_t count = 0;
    for (std::size_t row = 2; row < table.size(); ++row) {
        const SheetRow& cells = table[row];
        if (cells.empty() || !cells[0] || cells[0]->empty()) break;
        ++count;
    }
    return count;
}
