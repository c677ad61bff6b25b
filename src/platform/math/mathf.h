#pragma once
// Scalar helpers shared by the engine and the game: clamping, wrapping and angle arithmetic in degrees.

namespace engine {

/// Degrees to radians and back.
inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;
inline constexpr float kPi = 3.14159265358979323846f;

/// `value` limited to [min, max].
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
/// `value` limited to [0, 1].
float Clamp01(float value);

/// Wraps `t` into [0, length) (length > 0); negative values wrap from the top.
float Repeat(float t, float length);
/// Goes up from 0 to `length` and back down as `t` grows.
float PingPong(float t, float length);
/// The shortest signed difference from `current` to `target` in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

/// True when `a` and `b` differ by less than a small relative tolerance.
bool Approximately(float a, float b);

}  // namespace engine
