/*
 * Gets a tab's CSV text, from a local file when one is named and otherwise by download, and runs
 * it through a chain of checks. Each check returns the reason for a refusal, with an empty string
 * meaning accepted, and FetchTab turns that into its bool. A download is judged by transport,
 * status and content type before its body goes through the same text check as a file. Only an
 * accepted text has its byte order mark cut off.
 */
#include "tools/sheet_tab.h"

#include "platform/app/log.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace {

// Only `text` is folded, and only A to Z, so `prefix` must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

std::string CheckSheetText(std::string_view text) {
    text = WithoutByteOrderMark(text);
    if (text.empty()) return "the tab is empty";
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // A text of blanks alone leaves `first` at npos, which must not be used as an index.
    if (first != std::string_view::npos && text[first] == '<')
        return "the answer is a web page, not the tab's CSV (is the sheet shared for viewing?)";
    return {};
}

std::string CheckSheetResponse(const engine::DownloadResult& response) {
    if (!response.transportOk) return "download failed: " + response.error;
    if (response.status < 200 || response.status > 299)
        return fmt::format("the service answered with status {}", response.status);
    // Matching a prefix ignores what follows the type: " Text/HTML; charset=utf-8" is refused too.
    const std::size_t start = response.contentType.find_first_not_of(' ');
    if (start != std::string::npos &&
        StartsWithIgnoringCase(std::string_view(response.contentType).substr(start), "text/html"))
        return "the answer is a web page (text/html), not the tab's CSV (is the sheet shared for viewing?)";
    return CheckSheetText(response.body);
}

bool FetchTab(const SheetSource& source, std::string_view sheetId, std::string_view gridId, std::string& text,
              std::string& error) {
    if (!source.csvFile.empty()) {
        std::ifstream file(source.csvFile, std::ios::binary);
        if (!file) {
            error = "cannot read " + source.csvFile;
            return false;
        }
        std::ostringstream content;
        content << file.rdbuf();
        text = content.str();
        error = CheckSheetText(text);
    } else {
        if (sheetId.empty() || gridId.empty()) {
            error = "the asset's sheetId and gridId must both be set";
            return false;
        }
        const std::string url = ReadGoogleSheets::ExportUrl(source.baseUrl, sheetId, gridId);
        engine::DownloadOptions options;
        options.timeoutSeconds = source.timeoutSeconds;
        engine::DownloadResult response = engine::Download(url, options);
        engine::Debug::Logf("Response of {} (status {}, {}):\n{}", url, response.status, response.contentType,
                            response.body);
        // The check reads the body, so it has to run before the body is moved away.
        error = CheckSheetResponse(response);
        text = std::move(response.body);
    }
    // A refused text is still in `text` here, so callers must go by the return value.
    if (!error.empty()) return false;
    // `bare` points into `text` and is invalid after the erase. With a mark, 103 bytes against 100
    // gives 3 to cut.
    const std::string_view bare = WithoutByteOrderMark(text);
    if (bare.size() != text.size()) text.erase(0, text.size() - bare.size());
    return true;
}
