#pragma once
// Getting a tab's CSV for a command: downloaded from the service, or read from a local file, and
// checked so that an error page, an outage or an empty answer never replaces a table's rows.

#include "platform/editor/download.h"
#include "tools/read_google_sheets.h"

#include <string>
#include <string_view>

/// Where and how a command reaches the spreadsheet service.
struct SheetSource {
    std::string baseUrl = std::string(ReadGoogleSheets::kDefaultBaseUrl);
    double timeoutSeconds = 60.0;
    std::string csvFile;  ///< when set, the tab is read from this file instead
    bool verbose = false;
};

/// Why a downloaded answer is not a tab's CSV, or empty when it is one.
std::string CheckSheetResponse(const engine::DownloadResult& response);

/// Why a tab's text is not CSV (empty, or a web page), or empty when it may be one.
std::string CheckSheetText(std::string_view text);

/// Drops a leading UTF-8 byte order mark, which would otherwise hide the first header.
std::string_view WithoutByteOrderMark(std::string_view text);

/// The tab's text from the file or the service (the export of `sheetId`, `gridId`), checked.
/// False with `error` set when it cannot be had.
bool FetchTab(const SheetSource& source, std::string_view sheetId, std::string_view gridId, std::string& text,
              std::string& error);
