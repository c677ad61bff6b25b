#pragma once
// The device's vibration. A desktop has none, so a vibration is only counted (tests read it).

namespace engine {

class Handheld {
public:
    /// Vibrates the device once.
    static void Vibrate();
    /// The vibrations asked for in this context.
    static int VibrationCount();
};

}  // namespace engine
