#pragma once
// The data assets the game needs before its first scene: the catalogue, the translation table,
// the objectives and the settings files.

#include <string>
#include <vector>

namespace content {

/// Loads every start-up asset; false (with one line per problem) when any cannot be read.
bool LoadStartupAssets(std::vector<std::string>& errors);

}  // namespace content
