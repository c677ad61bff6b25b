#include "support/source_keys.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace testsupport {

std::set<std::string> KeysUsedInSources() {
    namespace fs = std::filesystem;
    const fs::path assets = BREVANT_ASSETS_DIR;
    const fs::path roots[] = {assets.parent_path() / "src", assets};
    const std::regex key(R"(Key_[A-Za-z0-9]+(?:_[A-Za-z0-9]+)*)");
    std::set<std::string> keys;
    for (const fs::path& root : roots) {
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h" && ext != ".json") continue;
            if (entry.path().filename() == "language_config_list.json") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string content = text.str();
            for (auto it = std::sregex_iterator(content.begin(), content.end(), key); it != std::sregex_iterator(); ++it)
                keys.insert(it->str());
        }
    }
    return keys;
}

}  // namespace testsupport
