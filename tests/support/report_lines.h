#pragma once
// Reads a report file of the current context after writing every queued line.

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace testsupport {

/// The lines of "reports/<fileName>" as JSON objects, oldest first; a line that is not JSON
/// fails the test.
std::vector<nlohmann::ordered_json> ReportLines(std::string_view fileName);

/// The lines of a report file whose "name" is `name`.
std::vector<nlohmann::ordered_json> ReportLinesNamed(std::string_view fileName, std::string_view name);

}  // namespace testsupport
