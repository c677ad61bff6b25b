#pragma once
// The graphics quality levels, chosen by index. Each level says what the drawer may spend:
// shadows, anti-aliasing, render scale. The game switches between levels 1 to 3.

#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
    std::string name;
    bool shadows = false;
    float shadowDistance = 0;
    int antiAliasing = 0;  ///< multisample count: 0, 2, 4 or 8
    float renderScale = 1;
    int pixelLightCount = 0;
};

class QualitySettings {
public:
    /// The level names, in index order ("Very Low" to "Ultra").
    static std::vector<std::string> Names();
    static const std::vector<QualityLevel>& Levels();
    static int GetQualityLevel();
    /// Switches level; an index outside the list is clamped into it and logged.
    /// `applyExpensiveChanges` is accepted for the game's calls; the drawer applies every
    /// change in full.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const QualityLevel& Current();
    /// Counts level switches, so a drawer can see a change since it last looked.
    static int ChangeCount();
};

}  // namespace engine
