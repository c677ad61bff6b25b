// Fuzz target of the splitter: any bytes must give a rectangular table whose rows hold the cells
// of their records, without a crash, a hang or a sanitizer report.

#include "tools/read_google_sheets.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SheetTable table = ReadGoogleSheets::SplitCsvGrid(text);
    const auto records = ReadGoogleSheets::SmartSplit(text);
    if (table.size() != records.size() || table.empty()) std::abort();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].size() != table[0].size()) std::abort();
        const std::size_t cells = ReadGoogleSheets::SplitCsvLine(records[i]).size();
        if (cells > table[i].size()) std::abort();
        for (std::size_t j = 0; j < table[i].size(); ++j)
            if (table[i][j].has_value() != (j < cells)) std::abort();
    }
    return 0;
}
