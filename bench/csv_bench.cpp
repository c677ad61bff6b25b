// Splitting spreadsheet tabs: a 10 MB tab shaped like the translation table, and the texts that
// would make a careless scanner quadratic (one huge quoted cell, all quotes, an unclosed quote).

#include "tools/read_google_sheets.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// 10u << 20 is 10,485,760 bytes. The row builders test the size before each append, so their texts
// end on a whole row, slightly past this figure.
constexpr std::size_t kTargetBytes = 10u << 20;

// Key, then ten languages in their scripts; about one cell in twenty is quoted and holds a comma,
// a doubled quote or a line break, as translations do.
const std::string& TranslationTab() {
    // Built on the first call and then shared, so both benchmarks that use this tab read identical
    // bytes.
    static const std::string text = [] {
        const char* texts[] = {"点击银行卡收款",
                               "Tap the card to accept it",
                               "Touchez la carte pour l'accepter",
                               "Tippe auf die Karte, um sie anzunehmen",
                               "カードをタップして受け取る",
                               "카드를 탭해서 받으세요",
                               "Toque no cartão para aceitá-lo",
                               "Toca la tarjeta para aceptarla",
                               "Kabul etmek için karta dokun",
                               "Chạm vào thẻ để nhận"};
        // The second cell ends in three quotes: a doubled one that stands for a literal quote,
        // then the closing one, so it reads as Say "hi".
        const char* quoted[] = {"\"Open, then close\"", "\"Say \"\"hi\"\"\"", "\"Line one\r\nline two\""};
        // The fixed seed repeats the same sequence on every run, which keeps timings comparable.
        std::mt19937 random(5);
        std::string out =
            "Keys,Chinese,English,French,German,Japanese,Korean,Portuguse,Spanish,Turkish,Vietnamese\r\n";
        out += "key,,,,,,,,,,\r\n";
        for (int row = 0; out.size() < kTargetBytes; ++row) {
            out += "Key_Row_" + std::to_string(row);
            for (int language = 0; language < 10; ++language) {
                out += ',';
                // The index follows the header's column order, so the list of texts and the loop
                // bound must change together with the header.
                out += random() % 20 == 0 ? quoted[random() % 3] : texts[language];
            }
            out += "\r\n";
        }
        return out;
    }();
    return text;
}

void Split(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        std::size_t cells = 0;
        for (const std::string_view record : ReadGoogleSheets::SmartSplit(text))
            cells += ReadGoogleSheets::SplitCsvLine(record).size();
        // Marks the count as used, so the compiler can't drop the splitting as dead work.
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Table(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        SheetTable table = ReadGoogleSheets::SplitCsvGrid(text);
        // The table is local to the iteration, so freeing it is timed along with building it.
        benchmark::DoNotOptimize(table.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

const std::string& QuotedMultiLineCell() {
    static const std::string text = [] {
        std::string out = "Keys,English\r\nKey_Long,\"";
        while (out.size() < kTargetBytes) out += "a line, with \"\"quotes\"\"\r\n";
        // Closes the cell opened after Key_Long; the doubled quotes and line breaks before it all
        // stay inside that one cell.
        return out + "\"\r\n";
    }();
    return text;
}

const std::string& AllQuotes() {
    // Of the 10,485,760 quotes the first opens and the last closes, leaving 5,242,879 doubled
    // pairs between them.
    static const std::string text(kTargetBytes, '"');
    return text;
}

const std::string& UnclosedQuoteAtStart() {
    static const std::string text = [] {
        // The appended rows hold no quote, so each comma and line break after this one counts as
        // quoted text.
        std::string out = "\"";
        while (out.size() < kTargetBytes) out += "Key_A,some text,more text\r\n";
        return out;
    }();
    return text;
}

void BM_SplitTranslationTab(benchmark::State& state) {
    // The text is built while the argument is evaluated, before the timed loop starts.
    Split(state, TranslationTab());
}
void BM_TableTranslationTab(benchmark::State& state) {
    Table(state, TranslationTab());
}
void BM_TableQuotedMultiLineCell(benchmark::State& state) {
    Table(state, QuotedMultiLineCell());
}
void BM_TableAllQuotes(benchmark::State& state) {
    Table(state, AllQuotes());
}
void BM_TableUnclosedQuoteAtStart(benchmark::State& state) {
    Table(state, UnclosedQuoteAtStart());
}

BENCHMARK(BM_SplitTranslationTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableTranslationTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableQuotedMultiLineCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableAllQuotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableUnclosedQuoteAtStart)->Unit(benchmark::kMillisecond);

}  // namespace
