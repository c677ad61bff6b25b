// Baking the interface fonts on this machine: the drawer's own characters (what the start-up
// screen bakes before its first frame), every row of one language's column (about what a
// player of that language bakes once its screens show; with the languages' own names, so the
// CJK fonts take part even for a Latin language), and every authored text of every language at
// once (what the fonts held before they were baked as texts show).

#include "desktop_bench_support.h"

#include "localization/language_config.h"
#include "localization/language_type.h"
#include "platform/desktop/font_atlas.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/glyph_set.h"
#include "platform/desktop/sprite_look.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

GlyphSet DrawerGlyphs() {
    GlyphSet set;
    set.AddAscii();
    set.AddText(SpriteLook::AllGlyphs());
    return set;
}

// The drawer's characters and every translated text of one language.
GlyphSet LanguageGlyphs(LanguageType language) {
    GlyphSet set = DrawerGlyphs();
    std::vector<std::string> errors;
    if (const LanguageConfigList* table = LanguageConfigList::Load(errors))
        for (const LanguageConfig& row : table->languages)
            if (const std::string* text = row.Text(static_cast<int>(language))) set.AddText(*text);
    return set;
}

void BakeFonts(benchmark::State& state, const GlyphSet& glyphs, CjkFace face) {
    std::unique_ptr<GlWindow> window = GlWindow::Open(benchsupport::DesktopBenchOptions().window);
    if (!window) {
        state.SkipWithError("no window with OpenGL 3.3");
        return;
    }
    for (auto _ : state) {
        FontAtlas fonts;
        if (!fonts.Build(glyphs, face)) state.SkipWithError("the atlas could not be built");
        glFinish();
    }
    state.counters["characters"] = double(glyphs.Size());
}

void BM_FontsDrawerOnly(benchmark::State& state) {
    BakeFonts(state, DrawerGlyphs(), CjkFace::Japanese);
}
BENCHMARK(BM_FontsDrawerOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FontsOneLanguage(benchmark::State& state) {
    const auto language = static_cast<LanguageType>(state.range(0));
    const CjkFace face = language == LanguageType::Korean    ? CjkFace::Korean
                         : language == LanguageType::Chinese ? CjkFace::SimplifiedChinese
                                                             : CjkFace::Japanese;
    BakeFonts(state, LanguageGlyphs(language), face);
}
BENCHMARK(BM_FontsOneLanguage)
    ->Arg(int(LanguageType::English))
    ->Arg(int(LanguageType::Vietnamese))
    ->Arg(int(LanguageType::Japanese))
    ->Arg(int(LanguageType::Chinese))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FontsEveryLanguage(benchmark::State& state) {
    BakeFonts(state, GlyphSet::ForGameTexts(), CjkFace::Japanese);
}
BENCHMARK(BM_FontsEveryLanguage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
