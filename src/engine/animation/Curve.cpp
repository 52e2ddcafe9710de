/*
 * Stores keyframes sorted by time and evaluates them as a cubic curve with a slope on each side of
 * every key. The constructor, Linear and FromJson all add their keys through AddKey, which checks
 * each one and keeps times unique. Evaluate first maps the time into the range of the keys with
 * wrapped, then interpolates between the two keys around it.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/animation/JsonFields.h"

namespace Engine {
namespace {

void checkKey(const Keyframe& key) {
    // Infinite slopes are let through because Evaluate reads them as a step. A time that is NaN
    // would break the ordering the binary searches depend on.
    if (!std::isfinite(key.time) || !std::isfinite(key.value) || std::isnan(key.inTangent) ||
        std::isnan(key.outTangent)) {
        throw std::invalid_argument(
            "a curve key needs a finite time and value and slopes that are numbers (key at " +
            std::to_string(key.time) + ")");
    }
}

float slope(const Keyframe& from, const Keyframe& to) {
    float span = to.time - from.time;
    // Two keys at the same time give a slope of 0 instead of a division by zero.
    return span > 0.0f ? (to.value - from.value) / span : 0.0f;
}

CurveWrap wrapFromJson(const nlohmann::json& json, const char* key, std::string_view what) {
    if (!json.contains(key)) {
        return CurveWrap::Clamp;
    }
    const std::string name = JsonFields::Text(json, key, what);
    if (name == "clamp") {
        return CurveWrap::Clamp;
    }
    if (name == "loop") {
        return CurveWrap::Loop;
    }
    if (name == "pingpong") {
        return CurveWrap::PingPong;
    }
    throw std::invalid_argument(std::string(what) + ": \"" + key + "\" is clamp, loop or pingpong, not " +
                                name);
}

// A key and whether it came with its slopes.
std::pair<Keyframe, bool> keyFromJson(const nlohmann::json& json, std::string_view what) {
    Keyframe key;
    if (json.is_array() && (json.size() == 2 || json.size() == 4)) {
        key.time = JsonFields::Number(json[0], what);
        key.value = JsonFields::Number(json[1], what);
        if (json.size() == 4) {
            key.inTangent = JsonFields::Number(json[2], what);
            key.outTangent = JsonFields::Number(json[3], what);
        }
        return {key, json.size() == 4};
    }
    if (json.is_object()) {
        key.time = JsonFields::Number(json, "time", what);
        key.value = JsonFields::Number(json, "value", what);
        // One slope is enough to count as sloped; the one left out is then 0 and is not worked out
        // from the neighbours.
        bool sloped = json.contains("in") || json.contains("out");
        key.inTangent = JsonFields::NumberOr(json, "in", 0.0f, what);
        key.outTangent = JsonFields::NumberOr(json, "out", 0.0f, what);
        return {key, sloped};
    }
    throw std::invalid_argument(std::string(what) +
                                ": a key is [time, value], [time, value, in, out] or an object, not " +
                                json.dump());
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys, CurveWrap before, CurveWrap after) : before_(before), after_(after) {
    // Built through AddKey, so the keys may come in any order, and of two with the same time the
    // later one stays.
    Curve built;
    for (const Keyframe& key : keys) {
        built.AddKey(key);
    }
    keys_ = std::move(built.keys_);
}

Curve Curve::Linear(std::initializer_list<std::pair<float, float>> points) {
    Curve curve;
    for (const auto& [time, value] : points) {
        curve.AddKey({time, value, 0.0f, 0.0f});
    }
    std::vector<Keyframe>& keys = curve.keys_;
    // Slopes wait until all points are in, since AddKey may reorder them. For (0, 0), (1, 2), (3,
    // 2) the middle key gets 2 coming in and 0 going out, which makes both segments straight.
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].inTangent = i > 0 ? slope(keys[i - 1], keys[i]) : 0.0f;
        keys[i].outTangent = i + 1 < keys.size() ? slope(keys[i], keys[i + 1]) : 0.0f;
    }
    return curve;
}

Curve Curve::FromJson(const nlohmann::json& json, std::string_view what) {
    const nlohmann::json& keysJson = json.is_object() ? JsonFields::Member(json, "keys", what) : json;
    if (!keysJson.is_array()) {
        throw std::invalid_argument(std::string(what) + ": a curve is a list of keys");
    }
    std::vector<std::pair<Keyframe, bool>> read;
    for (const nlohmann::json& keyJson : keysJson) {
        read.push_back(keyFromJson(keyJson, what));
    }
    // Sorted before the slopes are worked out, as those come from the neighbours in time. The sort
    // is stable, so among equal times the key given last is added last and replaces the others.
    std::stable_sort(read.begin(), read.end(),
                     [](const auto& a, const auto& b) { return a.first.time < b.first.time; });
    Curve curve;
    if (json.is_object()) {
        curve.SetWraps(wrapFromJson(json, "before", what), wrapFromJson(json, "after", what));
    }
    for (size_t i = 0; i < read.size(); ++i) {
        auto& [key, sloped] = read[i];
        // Keys given without slopes are joined to their neighbours by straight lines; the outer
        // side of the first and last key stays flat.
        if (!sloped) {
            key.inTangent = i > 0 ? slope(read[i - 1].first, key) : 0.0f;
            key.outTangent = i + 1 < read.size() ? slope(key, read[i + 1].first) : 0.0f;
        }
        try {
            curve.AddKey(key);
        } catch (const std::invalid_argument& e) {
            // Thrown again with the name of the curve in front, which AddKey does not know.
            throw std::invalid_argument(std::string(what) + ": " + e.what());
        }
    }
    return curve;
}

void Curve::AddKey(Keyframe key) {
    checkKey(key);
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    // Replacing a key of equal time keeps the times strictly rising, so the span between two
    // neighbours in Evaluate is never zero.
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        keys_.insert(at, key);
    }
}

// Needs at least one key, which Evaluate makes sure of.
float Curve::wrapped(float time) const {
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    const CurveWrap wrap = time < first ? before_ : after_;
    // A time exactly on the last key stays there even when looping. A single key has no span to
    // wrap by, so it is clamped too.
    if (span <= 0.0f || wrap == CurveWrap::Clamp || (time >= first && time <= last)) {
        return std::clamp(time, first, last);
    }
    if (wrap == CurveWrap::Loop) {
        // With keys from 1 to 3, time 3.5 has offset 2.5, wraps to 0.5 and gives 1.5; time 0.5 has
        // offset -0.5, is lifted to 1.5 and gives 2.5.
        float offset = std::fmod(time - first, span);
        return first + (offset < 0.0f ? offset + span : offset);
    }
    // A period runs there and back, twice the span. With keys from 1 to 3, time 4 has offset 3,
    // which is past the span of 2 and folds back to 1, giving 2.
    float offset = std::fmod(time - first, 2.0f * span);
    offset = offset < 0.0f ? offset + 2.0f * span : offset;
    return first + (offset > span ? 2.0f * span - offset : offset);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    const float t = wrapped(time);
    // Looks for the first key after t, so a time exactly on a key starts the segment that follows
    // it. On the last key there is none, and its value is returned.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float value, const Keyframe& k) { return value < k.time; });
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // An infinite slope on either side of the segment holds the first key's value until the next
    // key; in the formula below it would give infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value;
    }
    const float span = b.time - a.time;
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite interpolation. Slopes are per second while s runs from 0 to 1, hence the
    // factor span. From (0, 0) to (2, 4) at t = 0.5, s is 0.25: slopes of 2 give 1, on the
    // straight line, and flat slopes give 0.625.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * span * a.outTangent +
           (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace Engine
