#pragma once
// The translation keys ("Key_...") that the game's sources and authored assets name.

#include <set>
#include <string>

namespace testsupport {

/// Every distinct "Key_<Name>" text in src/ and in the assets other than the table itself.
std::set<std::string> KeysUsedInSources();

}  // namespace testsupport
