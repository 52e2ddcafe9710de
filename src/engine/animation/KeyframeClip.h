#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/IAnimationEvents.h"
#include "engine/render/Sprite.h"

namespace Engine {

// What a clip's curve animates on its object: the local position, scale or Euler angles (degrees)
// axis by axis, a channel of the colour of its IColorTarget, whether it is active (above one half), or a
// float or integer value of its renderer's own material.
enum class ClipProperty : uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationX,
    RotationY,
    RotationZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active,
    MaterialFloat,
    MaterialInt,
};

// One animated property of the clip's object or of a child found by a path of names ("" for the
// object itself).
struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::PositionX;
    std::string materialProperty;  // for the material values
    Curve curve;
};

struct SpriteKey {
    float time = 0.0f;
    std::shared_ptr<Sprite> sprite;
};

// The pictures of an object's ISpriteTarget over time, each shown from its key to the next.
struct ClipSprites {
    std::string path;
    std::vector<SpriteKey> keys;
};

// A length of animation: curves of properties, sprite keys and named events, played once or looping.
// What it is given is checked as it is added: a time or value that is not a number, an event outside
// the clip or a sprite key without a sprite is an std::invalid_argument, and the clip stays as it was.
class KeyframeClip {
public:
    using SpriteLookup = std::function<std::shared_ptr<Sprite>(std::string_view name)>;

    KeyframeClip(std::string name, float length, bool loop);

    // "name", "length" (the latest key when not given), "loop", "curves" ({"path", "property",
    // "keys"} with properties "localPosition.x", "localScale.y", "localEulerAngles.z", "color.a",
    // "active", "material.float.<name>", "material.int.<name>"), "sprites" ({"path", "keys": [[time,
    // sprite name]]}, the names found by `sprites`) and "events" ({"time", "name", and "string",
    // "float", "int" arguments}). Anything it cannot read is an std::invalid_argument naming the clip
    // and the part.
    static std::shared_ptr<KeyframeClip> FromJson(const nlohmann::json& json, const SpriteLookup& sprites);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }

    void AddCurve(ClipCurve curve);
    void AddSprites(ClipSprites sprites);
    void AddEvent(AnimationEvent event);

    const std::vector<ClipCurve>& Curves() const { return curves_; }
    const std::vector<ClipSprites>& Sprites() const { return sprites_; }
    // In time order.
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // Hands the events that lie in [from, to) of the clip's time (seconds since it began playing,
    // counting every loop) to `fire`, once for each loop they lie in when it plays looping; played once,
    // it also fires those at its very end once `to` reaches it.
    template <class Fire>
    void ForEachEvent(double from, double to, bool looping, Fire&& fire) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<ClipCurve> curves_;
    std::vector<ClipSprites> sprites_;
    std::vector<AnimationEvent> events_;
};

template <class Fire>
void KeyframeClip::ForEachEvent(double from, double to, bool looping, Fire&& fire) const {
    if (events_.empty() || !(to > from)) {
        return;
    }
    const double length = length_;
    if (!looping || length <= 0.0) {
        for (const AnimationEvent& event : events_) {
            const double t = event.time;
            if (t >= from && (t < to || (to >= length && t <= length))) {
                fire(event);
            }
        }
        return;
    }
    for (double lap = std::floor(from / length); lap * length < to; lap += 1.0) {
        const double start = lap * length;
        for (const AnimationEvent& event : events_) {
            const double t = start + event.time;
            if (t >= from && t < to) {
                fire(event);
            }
        }
    }
}

}  // namespace Engine
