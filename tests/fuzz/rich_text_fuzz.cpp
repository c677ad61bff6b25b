// Fuzz target of the rich-text markup: any text cuts into runs whose texts are the text the player
// reads, adjacent runs differ in style, line splitting keeps every character but the breaks, and
// colours (of tags or given alone) have channels in [0, 1].

#include "platform/ui/rich_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool InUnitRange(const glm::vec4& color) {
    for (int c = 0; c < 4; ++c)
        if (!(color[c] >= 0.0f && color[c] <= 1.0f)) return false;
    return true;
}

std::string WithoutBreaks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::TextStyle base;
    const std::vector<engine::TextRun> runs = engine::RichText::Parse(text, base);
    std::string joined;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].text.empty()) std::abort();
        if (i > 0 && runs[i].style == runs[i - 1].style) std::abort();
        if (!InUnitRange(runs[i].style.color) || !(runs[i].style.size > 0)) std::abort();
        joined += runs[i].text;
    }
    if (joined != engine::RichText::VisibleText(text) || joined.size() > text.size()) std::abort();
    if (text.find('<') == std::string_view::npos && joined != text) std::abort();

    std::string lines;
    for (const std::vector<engine::TextRun>& line : engine::RichText::SplitLines(runs))
        for (const engine::TextRun& run : line) {
            if (run.text.find_first_of("\r\n") != std::string::npos) std::abort();
            lines += run.text;
        }
    if (lines != WithoutBreaks(joined)) std::abort();
    if (!(engine::RichText::EstimateWidth(text, base) >= 0)) std::abort();

    glm::vec4 color(-1.0f);
    if (engine::RichText::ParseColor(text, color) && !InUnitRange(color)) std::abort();
    return 0;
}
