// Fuzz target of the save text loader: any text read as the stored "SaveGame" into the whole save
// record. A text that is not a JSON object must change nothing; whatever was read must write back
// as a text that reads again into the same record with no field skipped.

#include "platform/app/log.h"
#include "platform/storage/json_records.h"
#include "state/save_data.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveData::ResetForTests();
    SaveData& save = SaveData::Instance();
    const std::string newGame = engine::ToJson(save);
    std::string error;
    std::vector<engine::JsonFieldIssue> issues;
    if (!engine::FromJsonOverwrite(text, save, &error, &issues)) {
        if (error.empty() || engine::ToJson(save) != newGame) std::abort();
        return 0;
    }
    const std::string written = engine::ToJson(save);
    SaveData::ResetForTests();
    issues.clear();
    if (!engine::FromJsonOverwrite(written, save, &error, &issues) || !issues.empty()) std::abort();
    if (engine::ToJson(save) != written) std::abort();
    return 0;
}
