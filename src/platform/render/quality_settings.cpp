/*
 * Holds a fixed table of quality levels, shared by the process, and a selected index per context.
 * SetQualityLevel is the one place that writes the index, and Current reads the table through it.
 * The change counter rises along with it, so a reader can compare counts instead of settings.
 */
#include "platform/render/quality_settings.h"

#include "platform/app/log.h"
#include "platform/core/context.h"

#include <algorithm>

namespace engine {
namespace {

const std::vector<QualityLevel>& DefaultLevels() {
    // Values follow the field order of QualityLevel: "High" has shadows to distance 40, 2 samples,
    // full render scale and 2 pixel lights.
    static const std::vector<QualityLevel> levels = {
        {"Very Low", false, 0, 0, 0.6f, 0}, {"Low", false, 0, 0, 0.75f, 0},   {"Medium", true, 20, 0, 1, 1},
        {"High", true, 40, 2, 1, 2},        {"Very High", true, 70, 4, 1, 3}, {"Ultra", true, 150, 8, 1, 4},
    };
    return levels;
}

struct QualityState {
    // Index 2 is "Medium".
    int level = 2;
    int changes = 0;
};

QualityState& State() {
    return Ctx().Module<QualityState>();
}

}  // namespace

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    for (const QualityLevel& level : DefaultLevels()) names.push_back(level.name);
    return names;
}

const std::vector<QualityLevel>& QualitySettings::Levels() {
    return DefaultLevels();
}

int QualitySettings::GetQualityLevel() {
    return State().level;
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    const int last = static_cast<int>(DefaultLevels().size()) - 1;
    // With six levels, 9 becomes 5 and -1 becomes 0. Current() indexes without a check and relies
    // on this.
    const int clamped = std::clamp(index, 0, last);
    if (clamped != index)
        Debug::LogWarningf("quality level {} is outside 0 to {}; using {}", index, last, clamped);
    QualityState& state = State();
    // Compared before the assignment, so choosing the current level again does not count.
    if (state.level != clamped) ++state.changes;
    state.level = clamped;
}

const QualityLevel& QualitySettings::Current() {
    return DefaultLevels()[static_cast<std::size_t>(State().level)];
}

int QualitySettings::ChangeCount() {
    return State().changes;
}

}  // namespace engine
