// The splitter: records, cells and the table of a tab's comma-separated text.

#include "tools/read_google_sheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using std::nullopt;

// In `table`, nullopt is an absent cell, added to bring a short row up to the widest one, while ""
// is a cell that is present but empty.
struct SplitCase {
    const char* name;
    std::string text;
    SheetTable table;
};

// A comma closes the cell before it and opens none after it. So "a,,b" has an empty middle cell,
// but "c," is just one cell, padded with two absent ones to the width of three, and ",," gives two
// empty cells rather than three.
TEST(CsvSplit, TableOfEachCase) {
    const std::vector<SplitCase> cases = {
        {"letters, CRLF, one more", "a,b,c\r\nd", {{"a", "b", "c"}, {"d", nullopt, nullopt}}},
        {"quoted comma", "\"a,b\",c", {{"a,b", "c"}}},
        {"doubled quote", "\"a\"\"b\",c", {{"a\"b", "c"}}},
        {"quoted CRLF stays in the cell", "\"a\r\nb\",c\r\nd", {{"a\r\nb", "c"}, {"d", nullopt}}},
        {"two commas, trailing comma", "a,,b\r\nc,", {{"a", "", "b"}, {"c", nullopt, nullopt}}},
        {"LF alone ends a record", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}, {nullopt, nullopt}}},
        {"trailing CRLF gives an absent row", "a,b\r\n", {{"a", "b"}, {nullopt, nullopt}}},
        {"empty quoted cell is empty", "\"\",x", {{"", "x"}}},
        {"quoted cell holding one quote", "\"\"\"\",x", {{"\"", "x"}}},
        {"LF only", "\n", {{}, {}}},
        {"CR only", "\r", {{}, {}}},
        {"empty text", "", {{}}},
        {"commas only", ",,", {{"", ""}}},
        {"leading comma", ",a", {{"", "a"}}},
        {"unterminated quote: rest is one record", "\"ab,c\r\nd,e", {{"\"ab", "c\r\nd", "e"}}},
        {"text after a closing quote starts a cell", "\"ab\"c,d", {{"ab", "c", "d"}}},
        {"backtracking to the last doubled quote", "\"ab\"\",cd", {{"ab", "\"", "cd"}}},
        {"quotes inside unquoted cells are kept and flip records", "a\"b,c\r\nd", {{"a\"b", "c\r\nd"}}},
        {"quotes inside unquoted cells, closed", "a\"b\"c,d", {{"a\"b\"c", "d"}}},
        {"bare CR ends a record", "a\rb", {{"a"}, {"b"}}},
        {"UTF-8 and NUL pass through",
         std::string("\xE4\xB8\xAD,\0x", 6),
         {{"\xE4\xB8\xAD", std::string("\0x", 2)}}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A mismatch does not stop the loop, and the trace names the case it belongs to.
        EXPECT_EQ(ReadGoogleSheets::SplitCsvGrid(c.text), c.table);
    }
}

// Quotes are undone in stages: splitting records leaves the text untouched, and splitting a line
// takes off the outer quotes but leaves doubled ones. Only the finished table, as in the cases
// above, has "" turned into a single quote.
TEST(CsvSplit, RecordsKeepQuotesAndCellsKeepDoubledQuotes) {
    EXPECT_EQ(ReadGoogleSheets::SmartSplit("\"a\r\n\"\"b\",c\r\nd"),
              (std::vector<std::string_view>{"\"a\r\n\"\"b\",c", "d"}));
    EXPECT_EQ(ReadGoogleSheets::SplitCsvLine("\"a\"\"b\",,c,"),
              (std::vector<std::string_view>{"a\"\"b", "", "c"}));
}

// Letters, digits and - _ . ~ pass unchanged. Other characters are percent-escaped, so an & inside
// an identifier becomes %26 and cannot begin a new query parameter.
TEST(CsvSplit, AddressesEscapeIdentifiers) {
    EXPECT_EQ(ReadGoogleSheets::EditUrl("https://h", "1AbC-_.~", "0"),
              "https://h/spreadsheets/d/1AbC-_.~/edit#gid=0");
    EXPECT_EQ(ReadGoogleSheets::ExportUrl("http://h", "a&b#c/d?e f", "12"),
              "http://h/spreadsheet/ccc?key=a%26b%23c%2Fd%3Fe%20f&usp=sharing&output=csv&id=KEY&gid=12");
}

}  // namespace
