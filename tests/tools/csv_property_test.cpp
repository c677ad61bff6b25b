// Seeded property tests of the splitter: any bytes give a rectangular table in bounded time, the
// cells agree with a regular-expression oracle of the cell pattern, and tables written the usual
// CSV way parse back to themselves.

#include "tools/read_google_sheets.h"

#include <gtest/gtest.h>

#include <random>
// GCC 12 warns falsely inside <regex> when optimising (std::function moved in its automaton).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <vector>

namespace {

TEST(CsvProperties, AnyBytesGiveRowsOfTheTablesWidth) {
    std::mt19937 random(1234);
    for (int round = 0; round < 3000; ++round) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 4096)(random), '\0');
        // Half the rounds draw from the bytes that matter to the splitter, so they meet often.
        const bool structural = round % 2 == 0;
        for (char& c : text) {
            c = structural ? ",\"\r\na\0\xC3"[std::uniform_int_distribution<int>(0, 6)(random)]
                           : static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        }
        const SheetTable table = ReadGoogleSheets::SplitCsvGrid(text);
        ASSERT_FALSE(table.empty());
        for (const SheetRow& row : table) ASSERT_EQ(row.size(), table[0].size());
    }
}

// The cell pattern in ECMAScript form (no named groups): group 1 an empty cell before a comma,
// group 2 a quoted cell's inside, group 3 a cell as it stands.
std::vector<SheetCell> OracleCells(const std::string& record) {
    static const std::regex pattern("(?:((?=,+))|\"((?:[^\"]|\"\")+)\"|([^,]+)),?");
    std::vector<SheetCell> cells;
    for (auto it = std::sregex_iterator(record.begin(), record.end(), pattern); it != std::sregex_iterator();
         ++it) {
        const std::smatch& match = *it;
        if (match[2].matched) {
            cells.emplace_back(ReadGoogleSheets::UnquoteCell(match[2].str(), true));
        } else if (match[3].matched) {
            cells.emplace_back(ReadGoogleSheets::UnquoteCell(match[3].str(), false));
        } else {
            cells.emplace_back("");
        }
    }
    return cells;
}

TEST(CsvProperties, CellsMatchTheRegularExpressionOracle) {
    std::mt19937 random(99);
    const char alphabet[] = {'a', ',', '"', '\r', '\n'};
    for (int round = 0; round < 20000; ++round) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 12)(random), 'a');
        for (char& c : text) c = alphabet[std::uniform_int_distribution<int>(0, 4)(random)];
        SCOPED_TRACE(::testing::PrintToString(text));
        const SheetTable table = ReadGoogleSheets::SplitCsvGrid(text);
        const std::vector<std::string_view> records = ReadGoogleSheets::SmartSplit(text);
        ASSERT_EQ(table.size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            std::vector<SheetCell> expected = OracleCells(std::string(records[i]));
            expected.resize(table[i].size());
            ASSERT_EQ(table[i], expected) << "record " << i;
        }
    }
}

std::string WriteCsvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

TEST(CsvProperties, TablesWrittenAsCsvParseBackToThemselves) {
    std::mt19937 random(7);
    const std::vector<std::string> pieces = {"a",    "Key_1", ",",        "\"",           "\r",          "\n",
                                             "\r\n", " ",     "\xC3\xA9", "\xE4\xB8\xAD", "\xED\x95\x9C"};
    for (int round = 0; round < 2000; ++round) {
        const std::size_t rows = std::uniform_int_distribution<std::size_t>(1, 6)(random);
        const std::size_t columns = std::uniform_int_distribution<std::size_t>(1, 11)(random);
        std::vector<std::vector<std::string>> cells(rows, std::vector<std::string>(columns));
        for (auto& row : cells)
            for (std::string& cell : row) {
                if (std::uniform_int_distribution<int>(0, 3)(random) == 0) continue;  // empty
                const std::size_t length = std::uniform_int_distribution<std::size_t>(1, 4)(random);
                for (std::size_t k = 0; k < length; ++k)
                    cell += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
            }
        std::string text;
        for (std::size_t r = 0; r < rows; ++r) {
            if (r > 0) text += "\r\n";
            for (std::size_t c = 0; c < columns; ++c) {
                if (c > 0) text += ',';
                text += WriteCsvCell(cells[r][c]);
            }
        }
        // Expected: each row's cells, but an empty last cell is absent (a record's final comma
        // gives no cell after it; the commas before still give empty cells).
        SheetTable expected;
        std::size_t width = 0;
        for (const auto& row : cells) {
            std::size_t used = row.size();
            if (row.back().empty()) --used;
            SheetRow& out = expected.emplace_back(row.begin(), row.begin() + static_cast<long>(used));
            width = std::max(width, out.size());
        }
        for (SheetRow& row : expected) row.resize(width);
        SCOPED_TRACE(::testing::PrintToString(text));
        ASSERT_EQ(ReadGoogleSheets::SplitCsvGrid(text), expected);
    }
}

}  // namespace
