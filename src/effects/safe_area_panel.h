#pragma once
// Fits an interface panel to the device's safe area on chosen sides, once, on its first frame.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class RectTransform;
struct ScreenRect;
}  // namespace engine

/// The sides that follow the safe area: left, right, top, bottom.
enum class SetSide {
    L = 0,
    R = 1,
    T = 2,
    B = 3,
    LR = 4,
    LB = 5,
    LT = 6,
    TB = 7,
    RB = 8,
    RT = 9,
    LRT = 10,
    LRB = 11,
    LRTB = 12
};

class SafeAreaPanel : public engine::Behaviour {
public:
    SetSide setSide = SetSide::L;

    /// Sets the panel's anchors from a safe-area rectangle in pixels; the sides not followed
    /// span the screen. Nothing changes while the screen has no size.
    void RefreshPanel(const engine::ScreenRect& safeArea);

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> panel_;
};
