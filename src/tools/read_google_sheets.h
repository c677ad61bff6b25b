#pragma once
// Reaches one tab of an online spreadsheet: its edit and export addresses, the download of its
// comma-separated export, and the cutting of that text into a table of cells.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A cell of a tab: its text, or none when the cell's record is shorter than the widest record.
using SheetCell = std::optional<std::string>;
/// One record's cells, as many as the widest record has.
using SheetRow = std::vector<SheetCell>;
/// The rows of a tab in record order.
using SheetTable = std::vector<SheetRow>;

/// The spreadsheet operations of the data tools: addresses, splitting and the table of a tab.
class ReadGoogleSheets {
public:
    /// The service's scheme and host used when no other is given.
    static constexpr std::string_view kDefaultBaseUrl = "https://docs.google.com";

    /// The tab's edit page: base + "/spreadsheets/d/" + sheetId + "/edit#gid=" + gridId.
    static std::string EditUrl(std::string_view baseUrl, std::string_view sheetId, std::string_view gridId);
    /// The tab's comma-separated export: base + "/spreadsheet/ccc?key=" + id +
    /// "&usp=sharing&output=csv&id=KEY&gid=" + gridId.
    static std::string ExportUrl(std::string_view baseUrl, std::string_view id, std::string_view gridId);
    /// An identifier as it goes into an address: every byte outside A-Z a-z 0-9 - . _ ~ as %XX, so
    /// an '&', '#', '/' or '?' in an identifier cannot change the request.
    static std::string EscapeId(std::string_view id);

    /// The records of a text, in order. A record ends at a carriage return or a line feed outside
    /// quotes (a line feed right after such a carriage return belongs to it); the last record is
    /// added even when empty. Records keep their quote characters. The views point into `csvString`.
    static std::vector<std::string_view> SmartSplit(std::string_view csvString);

    /// The cells of one record as written: a quoted cell without its outer quotes (inner quotes
    /// still doubled), any other cell as it stands. See csv_split.cpp for the exact rules.
    static std::vector<std::string_view> SplitCsvLine(std::string_view line);

    /// The table of a text: every record's cells with doubled quotes made single (a cell written
    /// exactly `""` is empty), every row padded with absent cells to the widest record's width.
    static SheetTable SplitCsvGrid(std::string_view csvText);

    /// A cell as it goes into the table: every pair of quotes becomes one, but an unquoted cell
    /// written exactly `""` (an empty quoted cell, which the pattern cannot take as quoted) is empty.
    static std::string UnquoteCell(std::string_view raw, bool quoted);
};
