#pragma once
// What the desktop draws of the simulated ads, as interface draw items in screen pixels: the
// banner and medium rectangle on screen (a coloured box with the network's name and a "Test
// Ad" mark), and the full-screen ad screen while it is open (the network, the format, the
// countdown, then the close button). The ad model (AdViews, AdScreen) says where and what.

#include "platform/ui/ui_draw_item.h"

#include <vector>

namespace engine {

class AdDrawing {
public:
    /// The placed views on screen, drawn over the interface.
    static std::vector<UiDrawItem> ViewItems();
    /// The ad screen; empty while it is closed.
    static std::vector<UiDrawItem> ScreenItems();
};

}  // namespace engine
