#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// One point of a curve and its slopes on either side (value per second). An infinite slope holds the
// key's value up to the next key, for values that step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// What a curve gives before its first key and after its last: the nearest key's value, the keys again
// from the start, or the keys forth and back.
enum class CurveWrap { Clamp, Loop, PingPong };

// A value over time through keyframes, cubic (Hermite) between each two keys with their slopes.
// A key whose time or value is not a number, or whose slope is NaN, is refused with
// std::invalid_argument, and the curve stays as it was.
class Curve {
public:
    Curve() = default;
    // Sorted by time; a later key at the time of an earlier one replaces it.
    explicit Curve(std::vector<Keyframe> keys, CurveWrap before = CurveWrap::Clamp,
                   CurveWrap after = CurveWrap::Clamp);

    // Straight lines through the points.
    static Curve Linear(std::initializer_list<std::pair<float, float>> points);
    static Curve Constant(float value) { return Linear({{0.0f, value}}); }

    // Keys as [time, value], [time, value, in, out] or {"time", "value", "in", "out"}; a key given
    // without slopes gets those of straight lines to its neighbours. An object may hold the keys under
    // "keys" with "before" and "after" wraps ("clamp", "loop", "pingpong"). Anything else is an
    // std::invalid_argument naming `what` and the key.
    static Curve FromJson(const nlohmann::json& json, std::string_view what);

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    // From the first key's time to the last's.
    float Duration() const { return keys_.empty() ? 0.0f : keys_.back().time - keys_.front().time; }

    CurveWrap Before() const { return before_; }
    CurveWrap After() const { return after_; }
    void SetWraps(CurveWrap before, CurveWrap after) {
        before_ = before;
        after_ = after;
    }

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    float wrapped(float time) const;

    std::vector<Keyframe> keys_;
    CurveWrap before_ = CurveWrap::Clamp;
    CurveWrap after_ = CurveWrap::Clamp;
};

}  // namespace Engine
