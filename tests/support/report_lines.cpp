/*
 * Turns a report file into JSON values, one per line, and can narrow them by name.
 */
#include "support/report_lines.h"

#include "platform/services/report_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

std::vector<nlohmann::ordered_json> ReportLines(std::string_view fileName) {
    // Queued lines must reach the disk before the file is opened, or the newest would be missed.
    engine::ReportLog::Flush();
    std::ifstream in(std::filesystem::path(engine::ReportLog::Directory()) / fileName);
    std::vector<nlohmann::ordered_json> lines;
    // A file that cannot be opened yields no lines, hence an empty result.
    for (std::string line; std::getline(in, line);) {
        try {
            lines.push_back(nlohmann::ordered_json::parse(line));
        } catch (const nlohmann::json::exception& error) {
            // Non-fatal, so the remaining lines are still read.
            ADD_FAILURE() << fileName << ": not JSON: " << line << " (" << error.what() << ")";
        }
    }
    return lines;
}

std::vector<nlohmann::ordered_json> ReportLinesNamed(std::string_view fileName, std::string_view name) {
    std::vector<nlohmann::ordered_json> named;
    for (auto& line : ReportLines(fileName))
        if (line.value("name", std::string()) == name) named.push_back(std::move(line));
    return named;
}

}  // namespace testsupport
