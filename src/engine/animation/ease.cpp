/*
 * Turns the share of time that has passed into the share of a change that is done. Eased splits an
 * ease into family and side by its position in the enumeration, so Ease, Family and Side must keep
 * matching orders. EaseIn knows only the slow start of each family, and the other two sides are
 * mirrored from it.
 */
#include "engine/animation/ease.h"

#include "core/maths.h"

namespace pellowin {
namespace {

/// `Ease` lists each of these three times, in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSideCount = 3;

/// A ball dropped from 0 to 1: a fall and three ever smaller hops.
float Bounce(float t) {
    const float x = t * 2.75f;
    // A parabola that reaches 1 at the root of height to either side of middle. With 1.5 and 1/4
    // it dips to 0.75 and is at 1 for x = 1 and x = 2, so the pieces join.
    const auto hop = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 1.0f / 4);
    if (x < 2.5f) return hop(2.25f, 1.0f / 16);
    return hop(2.625f, 1.0f / 64);
}

float EaseIn(Family family, float t) {
    constexpr float kTenthOvershoot = 1.70158f;
    constexpr float kElasticPeriod = 0.3f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        // Negative until t passes about 0.63, which is the pull back before the start.
        case Family::Back: return t * t * ((kTenthOvershoot + 1) * t - kTenthOvershoot);
        case Family::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are settled here because not every curve meets them: Expo would start at 2^-10,
    // about 0.001.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutCubic has index 7, and 7 / 3 = 2 is Cubic while 7 % 3 = 1 is Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / kSideCount);
    const auto side = static_cast<Side>(index % kSideCount);
    if (side == Side::In) return EaseIn(family, t);
    if (side == Side::Out) return 1 - EaseIn(family, 1 - t);
    // Two halves at half size that meet at 0.5. InOutQuad at 0.75 is 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace pellowin
