/*
 * Maps a tween's progress to its eased value, and a name to its ease. EaseValue clamps the
 * progress and picks a curve; many out and in-out forms are built from an in-ease by mirroring and
 * halving, so changing a base curve also changes the forms derived from it. The power eases share
 * one function that works out its exponent from the order of the enum.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// inOut halves the dip of the curve it is given. With this larger overshoot inBack dips to about
// -0.2, so InOutBack dips to about -0.1, as InBack does with kBack.
constexpr float kBackInOut = kBack * 1.525f;

// The in-out form of an in-ease `in`: the first half speeds up, the second mirrors it.
template <class In>
float inOut(float t, In in) {
    // With a square as `in`, t = 0.25 gives 0.25 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 =
    // 0.875.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float power(float t, int exponent) {
    float value = 1.0f;
    for (int i = 0; i < exponent; ++i) {
        value *= t;
    }
    return value;
}

float inExpo(float t) {
    // The exponential alone would give 2^-10, about 0.001, at 0, so the start is returned exactly.
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}

float inCirc(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}

float inBack(float t, float overshoot) {
    // Below zero between 0 and overshoot / (overshoot + 1), about 0.63 for kBack, and 1 at t = 1.
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}

float inElastic(float t) {
    // At 0 the formula would leave about -0.0005, so the ends bypass it and are exact.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
}

// Four arcs, each lower than the last, the first reaching the end at 1 / 2.75.
float outBounce(float t) {
    // k is d squared, which makes the first arc reach 1 at t = 1 / d.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return k * t * t;
    }
    if (t < 2.0f / d) {
        // Measures t from the middle of the second arc, where the value is lowest at 0.75. At t =
        // 2 / d it is 0.5 / d from the middle, giving 0.25 + 0.75 = 1, so the arcs meet without a
        // jump.
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Passes the end about a third of the way, then swings about it less and less.
float spring(float t) {
    // The value crosses 1 where the cosine is zero, at t = 1/6, 1/2 and 5/6. The power factor
    // reaches 0 at t = 1, which ends the swing exactly on 1.
    return 1.0f - std::pow(1.0f - t, 2.5f) * std::cos(3.0f * kPi * t);
}

// Mirroring undoes itself, so this also turns outBounce into the in-bounce. inBack takes a second
// argument and does not fit the pointer, so OutBack writes the same mirror out.
float out(float t, float (*in)(float)) {
    return 1.0f - in(1.0f - t);
}

float polynomial(Ease ease, float t) {
    // Relies on the enum listing Quad, Cubic, Quart and Quint in a row, each as In, Out, InOut.
    // OutQuart has index 7: exponent 2 + 7 / 3 = 4, and 7 % 3 = 1 selects the out form.
    int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    int exponent = 2 + index / 3;
    switch (index % 3) {
        case 0:
            return power(t, exponent);
        case 1:
            return 1.0f - power(1.0f - t, exponent);
        default:
            return inOut(t, [exponent](float x) { return power(x, exponent); });
    }
}

// The names must be in lower case here, because EaseFromName lowers only the letters of the name
// it is given.
constexpr std::array<std::pair<std::string_view, Ease>, 32> kNames{{
    {"linear", Ease::Linear},
    {"spring", Ease::Spring},
    {"easeinsine", Ease::InSine},
    {"easeoutsine", Ease::OutSine},
    {"easeinoutsine", Ease::InOutSine},
    {"easeinquad", Ease::InQuad},
    {"easeoutquad", Ease::OutQuad},
    {"easeinoutquad", Ease::InOutQuad},
    {"easeincubic", Ease::InCubic},
    {"easeoutcubic", Ease::OutCubic},
    {"easeinoutcubic", Ease::InOutCubic},
    {"easeinquart", Ease::InQuart},
    {"easeoutquart", Ease::OutQuart},
    {"easeinoutquart", Ease::InOutQuart},
    {"easeinquint", Ease::InQuint},
    {"easeoutquint", Ease::OutQuint},
    {"easeinoutquint", Ease::InOutQuint},
    {"easeinexpo", Ease::InExpo},
    {"easeoutexpo", Ease::OutExpo},
    {"easeinoutexpo", Ease::InOutExpo},
    {"easeincirc", Ease::InCirc},
    {"easeoutcirc", Ease::OutCirc},
    {"easeinoutcirc", Ease::InOutCirc},
    {"easeinback", Ease::InBack},
    {"easeoutback", Ease::OutBack},
    {"easeinoutback", Ease::InOutBack},
    {"easeinelastic", Ease::InElastic},
    {"easeoutelastic", Ease::OutElastic},
    {"easeinoutelastic", Ease::InOutElastic},
    {"easeinbounce", Ease::InBounce},
    {"easeoutbounce", Ease::OutBounce},
    {"easeinoutbounce", Ease::InOutBounce},
}};

}  // namespace

float EaseValue(Ease ease, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Spring:
            return spring(t);
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return out(t, inExpo);
        case Ease::InOutExpo:
            return inOut(t, inExpo);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return out(t, inCirc);
        case Ease::InOutCirc:
            return inOut(t, inCirc);
        case Ease::InBack:
            return inBack(t, kBack);
        case Ease::OutBack:
            return 1.0f - inBack(1.0f - t, kBack);
        case Ease::InOutBack:
            return inOut(t, [](float x) { return inBack(x, kBackInOut); });
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return out(t, inElastic);
        case Ease::InOutElastic:
            return inOut(t, inElastic);
        case Ease::InBounce:
            return out(t, outBounce);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOut(t, [](float x) { return 1.0f - outBounce(1.0f - x); });
        default:
            // Only the Quad to Quint eases get here; a new enumerator without a case of its own
            // would be taken for a power.
            return polynomial(ease, t);
    }
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [known, ease] : kNames) {
        // Lengths must match too, so a mere prefix finds nothing. The cast keeps tolower defined
        // for bytes above 0x7F where char is signed.
        if (std::ranges::equal(known, name, [](char a, char b) {
                return a == std::tolower(static_cast<unsigned char>(b));
            })) {
            return ease;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
