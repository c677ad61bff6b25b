// Fuzz target of the strict data-asset loader on the game's assets. The first byte picks the file
// (products, furniture, licences, sections, objectives, translation table) that the rest of the
// input stands in for, in a copy of the shipped assets folder; the game's own loader then reads
// it. Whatever the text, the load fails with error lines or succeeds with none.

#include "localization/language_config.h"
#include "platform/app/log.h"
#include "platform/storage/data_asset.h"
#include "state/catalogue.h"
#include "store/objectives/game_objectives.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

constexpr std::array<std::string_view, 6> kFiles{Catalogue::kProductsFile,   Catalogue::kFurnitureFile,
                                                 Catalogue::kLicensesFile,   Catalogue::kSectionsFile,
                                                 ObjectiveChain::kAssetPath, LanguageConfigList::kAssetPath};

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWhole(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The copy of the assets folder and the text of each file in it.
std::filesystem::path folder;
std::array<std::string, kFiles.size()> shipped;

// The list of a file's root object (each holds one).
nlohmann::ordered_json& List(nlohmann::ordered_json& root) {
    return root.begin().value();
}

// The shipped files cut to a few entries each, licences to their first three and products to
// those licences' products, so the files an input does not stand in for are quick to read and
// still agree with each other.
void CutShippedFiles() {
    std::array<nlohmann::ordered_json, kFiles.size()> roots;
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        roots[i] = nlohmann::ordered_json::parse(shipped[i]);
        if (i != 0 && List(roots[i]).size() > 3)
            List(roots[i]).get_ref<nlohmann::ordered_json::array_t&>().resize(3);
    }
    std::set<int> licensed;
    for (const auto& license : List(roots[2]))
        for (const auto& id : license["itemData"]) licensed.insert(id.get<int>());
    nlohmann::ordered_json kept = nlohmann::ordered_json::array();
    for (const auto& item : List(roots[0]))
        if (licensed.count(item["itemID"].get<int>())) kept.push_back(item);
    List(roots[0]) = kept;
    for (std::size_t i = 0; i < kFiles.size(); ++i) shipped[i] = roots[i].dump(4);
}

// Loads the asset of file `which` with the loader the game uses for it; false with error lines
// when it fails.
bool LoadOne(std::size_t which, std::vector<std::string>& errors) {
    engine::DataAssets::ResetForTests();
    Catalogue::ResetForTests();
    if (which < 4) return Catalogue::Load(errors);
    if (which == 4) return ObjectiveChain::Load(errors) != nullptr;
    return LanguageConfigList::Load(errors) != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetQuiet(true);
    const std::filesystem::path source = engine::AssetsDirectory();
    folder = std::filesystem::temp_directory_path() / ("brevant_asset_fuzz_" + std::to_string(::getpid()));
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        const std::filesystem::path target = folder / kFiles[i];
        std::filesystem::create_directories(target.parent_path());
        shipped[i] = ReadWhole(source / kFiles[i]);
    }
    CutShippedFiles();
    for (std::size_t i = 0; i < kFiles.size(); ++i) WriteWhole(folder / kFiles[i], shipped[i]);
    ::setenv("BREVANT_ASSETS_DIR", folder.c_str(), 1);
    // The cut files themselves must load, or every input would only try the error paths.
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        std::vector<std::string> errors;
        if (!LoadOne(i, errors)) {
            std::fprintf(stderr, "the cut assets do not load: %s\n", errors.empty() ? "" : errors[0].c_str());
            std::abort();
        }
    }
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t which = data[0] % kFiles.size();
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::filesystem::path path = folder / kFiles[which];
    WriteWhole(path, text);
    std::vector<std::string> errors;
    const bool loaded = LoadOne(which, errors);
    WriteWhole(path, shipped[which]);
    if (loaded != errors.empty()) std::abort();
    return 0;
}
