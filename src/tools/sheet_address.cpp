// The addresses of a spreadsheet tab.

#include "tools/read_google_sheets.h"

#include "platform/app/application.h"

std::string ReadGoogleSheets::EscapeId(std::string_view id) {
    // The unreserved bytes of a URL stay; everything else, blanks too, is "%XX".
    return engine::Application::PercentEncode(id, "-._~", false);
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
