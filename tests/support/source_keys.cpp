/*
 * Scans the source and asset trees for localisation-style keys and returns each distinct one once,
 * sorted by the set.
 */
#include "support/source_keys.h"

#include <filesystem>
#include <cctype>
#include <fstream>
#include <sstream>

namespace testsupport {
namespace {

// The cast matters because isalnum is undefined for negative char values, such as UTF-8 bytes
// where char is signed.
bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Adds every "Key_<Name>" of the text; a name ends at the first character that is not a
// letter, digit or underscore, and trailing underscores are not part of it.
void CollectKeys(const std::string& text, std::set<std::string>& keys) {
    for (std::size_t at = text.find("Key_"); at != std::string::npos; at = text.find("Key_", at + 4)) {
        // A match inside a longer word is not a key: "MyKey_A" is skipped.
        if (at > 0 && IsKeyChar(text[at - 1])) continue;
        std::size_t end = at + 4;
        while (end < text.size() && IsKeyChar(text[end])) ++end;
        while (end > at + 4 && text[end - 1] == '_') --end;
        // "Key_Shop__" is stored as "Key_Shop", while a bare "Key_" has no name left and is
        // dropped.
        if (end > at + 4) keys.insert(text.substr(at, end - at));
    }
}

}  // namespace

std::set<std::string> KeysUsedInSources() {
    namespace fs = std::filesystem;
    const fs::path assets = BREVANT_ASSETS_DIR;
    const fs::path roots[] = {assets.parent_path() / "src", assets};
    std::set<std::string> keys;
    for (const fs::path& root : roots) {
        // The directory iterator would throw on a missing root.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h" && ext != ".json") continue;
            // Keys that appear only in this file do not count as used.
            if (entry.path().filename() == "language_config_list.json") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string content = text.str();
            CollectKeys(content, keys);
        }
    }
    return keys;
}

}  // namespace testsupport
