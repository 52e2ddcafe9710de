/*
 * Builds clips from JSON or piece by piece, and keeps their events and sprite keys in time order.
 * FromJson first collects everything in a draft, works out the length from it, and then moves the
 * parts into the real clip through the Add methods. Those methods hold the checks, so clips built
 * in code and clips read from files obey the same rules. The length has to be settled before
 * events are added, because AddEvent compares each time with it.
 */
#include "engine/animation/KeyframeClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/animation/JsonFields.h"

namespace Engine {
namespace {

constexpr std::array<std::pair<std::string_view, ClipProperty>, 14> kPropertyNames{{
    {"localPosition.x", ClipProperty::PositionX},
    {"localPosition.y", ClipProperty::PositionY},
    {"localPosition.z", ClipProperty::PositionZ},
    {"localScale.x", ClipProperty::ScaleX},
    {"localScale.y", ClipProperty::ScaleY},
    {"localScale.z", ClipProperty::ScaleZ},
    {"localEulerAngles.x", ClipProperty::RotationX},
    {"localEulerAngles.y", ClipProperty::RotationY},
    {"localEulerAngles.z", ClipProperty::RotationZ},
    {"color.r", ClipProperty::ColorR},
    {"color.g", ClipProperty::ColorG},
    {"color.b", ClipProperty::ColorB},
    {"color.a", ClipProperty::ColorA},
    {"active", ClipProperty::Active},
}};

constexpr std::string_view kMaterialFloat = "material.float.";
constexpr std::string_view kMaterialInt = "material.int.";

// Exact names are tried first, then the two material prefixes, whose remainder becomes the
// material's property: "material.float.glow" gives MaterialFloat with "glow". It writes into
// `curve` and throws when nothing matches.
void propertyFromName(const std::string& name, ClipCurve& curve, const std::string& what) {
    for (const auto& [known, property] : kPropertyNames) {
        if (name == known) {
            curve.property = property;
            return;
        }
    }
    for (auto [prefix, property] : {std::pair{kMaterialFloat, ClipProperty::MaterialFloat},
                                    std::pair{kMaterialInt, ClipProperty::MaterialInt}}) {
        // Strictly longer than the prefix, so that a bare "material.float." without a property
        // name is refused.
        if (name.size() > prefix.size() && name.starts_with(prefix)) {
            curve.property = property;
            curve.materialProperty = name.substr(prefix.size());
            return;
        }
    }
    throw std::invalid_argument(what + ": no property is called \"" + name + "\"");
}

// Starts from 0, so a clip without any keys or events gets length 0, which the constructor then
// accepts only if the clip does not loop.
float latestKey(const KeyframeClip& clip) {
    float latest = 0.0f;
    for (const ClipCurve& c : clip.Curves()) {
        latest = c.curve.Empty() ? latest : std::max(latest, c.curve.Keys().back().time);
    }
    for (const ClipSprites& s : clip.Sprites()) {
        latest = s.keys.empty() ? latest : std::max(latest, s.keys.back().time);
    }
    // The draft's events are still in the order of the file, so each one is compared.
    for (const AnimationEvent& e : clip.Events()) {
        latest = std::max(latest, e.time);
    }
    return latest;
}

ClipSprites spritesFromJson(const nlohmann::json& json, const KeyframeClip::SpriteLookup& lookup,
                            const std::string& what) {
    ClipSprites sprites;
    sprites.path = JsonFields::TextOr(json, "path", "", what);
    for (const nlohmann::json& key : JsonFields::List(json, "keys", what)) {
        // The array and size tests come first, so that key[0] and key[1] exist when they are read.
        if (!key.is_array() || key.size() != 2 || !key[1].is_string()) {
            throw std::invalid_argument(what + ": a sprite key is [time, sprite name], not " + key.dump());
        }
        const std::string name = key[1].get<std::string>();
        // Without a lookup function every name counts as unknown, so a clip with sprite keys
        // cannot be read without one.
        std::shared_ptr<Sprite> sprite = lookup ? lookup(name) : nullptr;
        if (!sprite) {
            throw std::invalid_argument(what + ": no sprite is called \"" + name + "\"");
        }
        sprites.keys.push_back({JsonFields::Number(key[0], what), std::move(sprite)});
    }
    return sprites;
}

AnimationEvent eventFromJson(const nlohmann::json& json, const std::string& what) {
    AnimationEvent event;
    event.name = JsonFields::Text(json, "name", what);
    event.time = JsonFields::Number(json, "time", what);
    event.stringParameter = JsonFields::TextOr(json, "string", "", what);
    event.floatParameter = JsonFields::NumberOr(json, "float", 0.0f, what);
    event.intParameter = JsonFields::IntegerOr(json, "int", 0, what);
    return event;
}

}  // namespace

// A looping clip needs a length above 0 because its time is divided into laps of that length. The
// message uses name_, since `name` has already been moved from.
KeyframeClip::KeyframeClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    if (!std::isfinite(length) || length < 0.0f || (loop && length == 0.0f)) {
        throw std::invalid_argument("clip " + name_ +
                                    ": its length must be a number from 0 (above 0 to loop), not " +
                                    std::to_string(length));
    }
}

std::shared_ptr<KeyframeClip> KeyframeClip::FromJson(const nlohmann::json& json,
                                                     const SpriteLookup& sprites) {
    const std::string name = JsonFields::Text(json, "name", "a clip");
    const std::string what = "clip " + name;
    // Built with the length it will have, once every key is known: a clip given no length lasts to its
    // latest key.
    KeyframeClip draft(name, 0.0f, false);
    for (const nlohmann::json& c : JsonFields::ListOr(json, "curves", what)) {
        ClipCurve curve;
        curve.path = JsonFields::TextOr(c, "path", "", what);
        propertyFromName(JsonFields::Text(c, "property", what), curve, what);
        curve.curve = Curve::FromJson(JsonFields::Member(c, "keys", what), what);
        // Goes straight into the draft's list, as do the sprites and events below. AddEvent on the
        // draft would refuse any event after time 0, because the draft's length is 0.
        draft.curves_.push_back(std::move(curve));
    }
    for (const nlohmann::json& s : JsonFields::ListOr(json, "sprites", what)) {
        draft.sprites_.push_back(spritesFromJson(s, sprites, what));
    }
    for (const nlohmann::json& e : JsonFields::ListOr(json, "events", what)) {
        draft.events_.push_back(eventFromJson(e, what));
    }
    // Stands outside the try because the constructor's own message already names the clip; the Add
    // methods' messages do not, so the catch below puts the name in front.
    auto clip =
        std::make_shared<KeyframeClip>(name, JsonFields::NumberOr(json, "length", latestKey(draft), what),
                                       JsonFields::BoolOr(json, "loop", false, what));
    try {
        for (ClipCurve& curve : draft.curves_) {
            clip->AddCurve(std::move(curve));
        }
        for (ClipSprites& s : draft.sprites_) {
            clip->AddSprites(std::move(s));
        }
        for (AnimationEvent& e : draft.events_) {
            clip->AddEvent(std::move(e));
        }
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(what + ": " + e.what());
    }
    return clip;
}

// The check comes before the move, so a refused curve leaves the clip unchanged. The curve's keys
// need no check here, since Curve refuses bad ones itself.
void KeyframeClip::AddCurve(ClipCurve curve) {
    if ((curve.property == ClipProperty::MaterialFloat || curve.property == ClipProperty::MaterialInt) &&
        curve.materialProperty.empty()) {
        throw std::invalid_argument("a material curve names the material's property");
    }
    curves_.push_back(std::move(curve));
}

void KeyframeClip::AddSprites(ClipSprites sprites) {
    for (const SpriteKey& key : sprites.keys) {
        if (!std::isfinite(key.time) || !key.sprite) {
            throw std::invalid_argument("a sprite key needs a time that is a number and a sprite");
        }
    }
    // Stable, so sprite keys at the same time keep the order they were given in.
    std::stable_sort(sprites.keys.begin(), sprites.keys.end(),
                     [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    sprites_.push_back(std::move(sprites));
}

void KeyframeClip::AddEvent(AnimationEvent event) {
    if (event.name.empty() || !(event.time >= 0.0f && event.time <= length_) ||
        !std::isfinite(event.floatParameter)) {
        throw std::invalid_argument("event '" + event.name + "' needs a name, a time within the clip's " +
                                    std::to_string(length_) +
                                    " seconds and a float argument that is a number");
    }
    // Inserts after events of the same time, so those fire in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events_.insert(at, std::move(event));
}

}  // namespace Engine
