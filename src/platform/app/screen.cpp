/*
 * Holds one process-wide screen description that the setters change and the getters read. The safe
 * area is worked out from the current size until SetSafeArea stores one, and Reset returns to that
 * derived state.
 */
#include "platform/app/screen.h"

#include "platform/app/log.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    bool explicitSafeArea = false;
    ScreenRect safeArea{0, 0, 1920, 1080};
    int sleepTimeout = Screen::kSystemSetting;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

ScreenRect Screen::SafeArea() {
    const ScreenState& s = State();
    return s.explicitSafeArea ? s.safeArea : ScreenRect{0, 0, float(s.width), float(s.height)};
}

void Screen::SetSize(int width, int height) {
    // Both values are checked before either is stored, so a refused call leaves the old size
    // whole.
    if (width <= 0 || height <= 0) {
        Debug::LogErrorf("screen size {}x{} refused", width, height);
        return;
    }
    State().width = width;
    State().height = height;
}

// Clamps against the size at the time of the call. The origin goes first because it limits the
// extent: on a 1920 wide screen, x 100 with width 1900 leaves width 1820.
void Screen::SetSafeArea(ScreenRect area) {
    ScreenState& s = State();
    area.x = std::clamp(area.x, 0.0f, float(s.width));
    area.y = std::clamp(area.y, 0.0f, float(s.height));
    area.width = std::clamp(area.width, 0.0f, float(s.width) - area.x);
    area.height = std::clamp(area.height, 0.0f, float(s.height) - area.y);
    s.safeArea = area;
    s.explicitSafeArea = true;
}

int Screen::SleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
