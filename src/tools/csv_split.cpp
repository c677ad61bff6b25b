// Splitting a tab's comma-separated text into records and cells.
//
// A record's cells are the successive matches of the cell pattern
//     (((?<x>(?=[,]+))|"(?<x>([^"]|"")+)"|(?<x>[^,]+)),?)
// found by a hand scanner that gives the same cells, backtracking included, in time linear in the
// record: at each position the first alternative that fits is taken, then one comma after it:
//   1. a comma next: an empty cell;
//   2. a quote, one or more units (a character that is not a quote, or two quotes), and a closing
//      quote: the units between. The units are taken greedily; when the record ends before a
//      closing quote, the pattern backs off to the last doubled quote that is not the first unit
//      and closes there ("ab"",cd gives ab, then " and cd);
//   3. otherwise everything up to the next comma, quotes included.

#include "tools/read_google_sheets.h"

#include <algorithm>
#include <cstring>

namespace {

// The end of a quoted cell opening at `open` (the position of its closing quote), or npos when
// the quoted alternative does not fit there.
std::size_t QuotedCellClose(std::string_view line, std::size_t open) {
    const std::size_t n = line.size();
    std::size_t at = open + 1;
    std::size_t lastInnerPair = std::string_view::npos;
    while (at < n) {
        const void* found = std::memchr(line.data() + at, '"', n - at);
        if (!found) break;
        const std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(found) - line.data());
        if (quote + 1 < n && line[quote + 1] == '"') {
            // A doubled quote is one unit; if the record ends unclosed, its first quote may close.
            if (quote > open + 1) lastInnerPair = quote;
            at = quote + 2;
            continue;
        }
        // A lone quote closes the cell, provided at least one unit came before it.
        return quote > open + 1 ? quote : std::string_view::npos;
    }
    return lastInnerPair;
}

// Calls `fn(cell, quoted)` for each cell of a record in order; `quoted` tells a quoted cell's
// inside from a cell written as it stands.
template <class Fn>
void ScanCells(std::string_view line, Fn&& fn) {
    const std::size_t n = line.size();
    std::size_t at = 0;
    while (at < n) {
        std::size_t end;
        if (line[at] == ',') {
            fn(line.substr(at, 0), false);
            end = at;
        } else if (const std::size_t close =
                       line[at] == '"' ? QuotedCellClose(line, at) : std::string_view::npos;
                   close != std::string_view::npos) {
            fn(line.substr(at + 1, close - at - 1), true);
            end = close + 1;
        } else {
            const std::size_t comma = line.find(',', at);
            end = comma == std::string_view::npos ? n : comma;
            fn(line.substr(at, end - at), false);
        }
        if (end < n && line[end] == ',') ++end;
        at = end;
    }
}

}  // namespace

std::vector<std::string_view> ReadGoogleSheets::SmartSplit(std::string_view csvString) {
    std::vector<std::string_view> records;
    const char* text = csvString.data();
    const std::size_t n = csvString.size();
    std::size_t start = 0;
    bool inQuotes = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && (c == '\r' || c == '\n')) {
            records.push_back(csvString.substr(start, i - start));
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    records.push_back(csvString.substr(start));
    return records;
}

std::vector<std::string_view> ReadGoogleSheets::SplitCsvLine(std::string_view line) {
    std::vector<std::string_view> cells;
    ScanCells(line, [&](std::string_view cell, bool) { cells.push_back(cell); });
    return cells;
}

std::string ReadGoogleSheets::UnquoteCell(std::string_view raw, bool quoted) {
    // The pattern needs one unit inside quotes, so an empty quoted cell is not taken as quoted and
    // arrives as the text `""`; it stands for an empty cell, not for one quote.
    if (!quoted && raw == "\"\"") return {};
    std::string cell;
    cell.reserve(raw.size());
    std::size_t at = 0;
    while (at < raw.size()) {
        const std::size_t quote = raw.find('"', at);
        if (quote == std::string_view::npos) {
            cell.append(raw.substr(at));
            break;
        }
        cell.append(raw.substr(at, quote + 1 - at));
        at = quote + 1;
        if (at < raw.size() && raw[at] == '"') ++at;
    }
    return cell;
}

SheetTable ReadGoogleSheets::SplitCsvGrid(std::string_view csvText) {
    const std::vector<std::string_view> records = SmartSplit(csvText);
    SheetTable table;
    table.reserve(records.size());
    std::size_t width = 0;
    for (const std::string_view record : records) {
        SheetRow& row = table.emplace_back();
        ScanCells(record,
                  [&](std::string_view cell, bool quoted) { row.emplace_back(UnquoteCell(cell, quoted)); });
        width = std::max(width, row.size());
    }
    for (SheetRow& row : table) row.resize(width);
    return table;
}
