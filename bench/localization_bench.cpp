// A lookup over the whole shipped translation table (the last key: the full scan).

#include "localization/language_manager.h"

#include <benchmark/benchmark.h>

namespace {

// Times GetTranslatedString for the table's last key, on a manager handed the loaded table
// directly.
void BM_GetTranslatedStringWholeTable(benchmark::State& state) {
    engine::ScopedContext context;
    std::vector<std::string> errors;
    const LanguageConfigList* table = LanguageConfigList::Load(errors);
    // An empty table has to stop here as well, because back() below needs at least one entry.
    if (!table || table->languages.empty()) {
        state.SkipWithError("the translation table did not load");
        return;
    }
    auto* manager = engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
    manager->languageConfigList = table;
    const std::string lastKey = table->languages.back().Keys;
    // DoNotOptimize keeps the compiler from dropping a lookup whose result is unused.
    for (auto _ : state) benchmark::DoNotOptimize(manager->GetTranslatedString(lastKey));
}
BENCHMARK(BM_GetTranslatedStringWholeTable);

}  // namespace
