#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace pellowin {

using Seconds = float;
using Degrees = float;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kUnlimited = std::numeric_limits<float>::max();

/// Unlike `std::clamp`, it is defined for crossed limits (`low` wins) and NaN (gives `low`).
template <class T>
constexpr T Clamp(T value, T low, T high) {
    const T capped = value > high ? high : value;
    return capped > low ? capped : low;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into [0, length].
float Repeat(float value, float length);
/// `value` bounced back and forth between 0 and `length`.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, from -180 to 180.
Degrees DeltaAngle(Degrees from, Degrees to);
float MoveTowards(float current, float target, float maxDelta);
Degrees MoveTowardsAngle(Degrees current, Degrees target, Degrees maxDelta);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots it.
/// `velocity` carries over between steps.
float SmoothDamp(float current, float target, float& velocity, Seconds smoothTime, float maxSpeed, Seconds step);

/// Toward zero. Like every conversion here it saturates, and NaN gives 0.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
/// To the nearest whole number, halves to the even one.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(Clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return SaturateToInt(std::int64_t{a} * b);
}

}  // namespace pellowin
