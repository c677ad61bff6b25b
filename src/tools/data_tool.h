#pragma once
// brevant-data: the authors' commands on the data assets under assets/ (refreshing a table from
// its spreadsheet tab, collecting translation keys, checking a tab's CSV).

#include <iosfwd>
#include <string>
#include <vector>

/// The help text of the program.
extern const char* const kDataToolUsage;

/// Runs one command line (the arguments after the program's name), writing results to `out` and
/// the one line of a failure to `err`. Returns 0 on success, 1 on a failure, 2 on a usage error.
int RunDataTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
