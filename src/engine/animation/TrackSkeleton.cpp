/*
 * Holds a checked figure: its parts in parent-first order and its animations by name. JSON is
 * first read into plain parts and clips, and the constructor then checks them, so figures made in
 * code pass the same tests. Each clip is copied with its part names turned into paths, which needs
 * the part list to be complete and checked beforehand. A fault throws std::invalid_argument, so no
 * half-made figure comes into being.
 */
#include "engine/animation/TrackSkeleton.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/animation/JsonFields.h"

namespace Engine {
namespace {

[[noreturn]] void refuseFigure(const std::string& text) {
    throw std::invalid_argument("track figure: " + text);
}

bool finitePlace(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

TrackPart partFromJson(const nlohmann::json& json, const KeyframeClip::SpriteLookup& sprites) {
    TrackPart part;
    part.name = JsonFields::Text(json, "name", "a track part");
    const std::string what = "track part " + part.name;
    part.parent = JsonFields::TextOr(json, "parent", "", what);
    // A part may go without a sprite, for instance to carry other parts. One that names a sprite
    // must get it: a failed lookup, or no lookup function at all, refuses the figure.
    if (json.contains("sprite")) {
        const std::string sprite = JsonFields::Text(json, "sprite", what);
        part.sprite = sprites ? sprites(sprite) : nullptr;
        if (!part.sprite) {
            refuseFigure(what + " names a missing sprite '" + sprite + "'");
        }
    }
    part.position = {JsonFields::NumberOr(json, "x", 0.0f, what),
                     JsonFields::NumberOr(json, "y", 0.0f, what)};
    part.rotation = JsonFields::NumberOr(json, "rotation", 0.0f, what);
    part.scale = {JsonFields::NumberOr(json, "scaleX", 1.0f, what),
                  JsonFields::NumberOr(json, "scaleY", 1.0f, what)};
    part.order = JsonFields::IntegerOr(json, "order", 0, what);
    return part;
}

}  // namespace

TrackSkeleton::TrackSkeleton(std::vector<TrackPart> parts,
                             std::vector<std::shared_ptr<const KeyframeClip>> animations)
    : parts_(std::move(parts)) {
    // Holds the names listed so far, which makes the order of the parts matter: "body" and then
    // "arm" hanging from "body" passes, the reverse is refused. A part cannot hang from itself
    // either, as its name is added last. This rules out cycles, so PathOf always reaches a root.
    std::set<std::string> seen;
    for (const TrackPart& part : parts_) {
        // Names must be unique because parts are looked up by name, and free of '/' because that
        // separates the names in a path.
        if (part.name.empty() || part.name.find('/') != std::string::npos || seen.contains(part.name)) {
            refuseFigure("part '" + part.name + "' is unnamed, named twice or has a '/' in its name");
        }
        if (!part.parent.empty() && !seen.contains(part.parent)) {
            refuseFigure("part '" + part.name + "' hangs from '" + part.parent +
                         "', which is not listed before it");
        }
        if (!finitePlace(part.position) || !finitePlace(part.scale) || !std::isfinite(part.rotation)) {
            refuseFigure("part '" + part.name + "' has a place that is not a number");
        }
        seen.insert(part.name);
    }
    for (const std::shared_ptr<const KeyframeClip>& animation : animations) {
        // The null test has to come first, since the second test reads the animation's name.
        if (!animation || animations_.contains(animation->Name())) {
            refuseFigure("an animation is missing or named twice");
        }
        animations_.emplace(animation->Name(), withPartPaths(*animation));
    }
}

// The animation with its parts named by their paths from the figure's object, as bindings find them.
std::shared_ptr<const KeyframeClip> TrackSkeleton::withPartPaths(const KeyframeClip& animation) const {
    // Clips must name parts by bare name. A ready-made path such as "body/arm" matches no part, as
    // names hold no '/', and an empty name matches none either; both refuse the figure.
    auto pathOf = [&](const std::string& name) {
        auto found =
            std::find_if(parts_.begin(), parts_.end(), [&](const TrackPart& p) { return p.name == name; });
        if (found == parts_.end()) {
            refuseFigure("animation " + animation.Name() + " moves a missing part '" + name + "'");
        }
        return PathOf(*found);
    };
    // Works on a new clip, leaving the given one unchanged for whoever else shares it. Curves and
    // sprite tracks are copied by value so that their paths can be rewritten; events are carried
    // over as they are.
    auto placed = std::make_shared<KeyframeClip>(animation.Name(), animation.Length(), animation.Loop());
    for (ClipCurve curve : animation.Curves()) {
        curve.path = pathOf(curve.path);
        placed->AddCurve(std::move(curve));
    }
    for (ClipSprites sprites : animation.Sprites()) {
        sprites.path = pathOf(sprites.path);
        placed->AddSprites(std::move(sprites));
    }
    for (const AnimationEvent& event : animation.Events()) {
        placed->AddEvent(event);
    }
    return placed;
}

std::shared_ptr<const TrackSkeleton> TrackSkeleton::FromJson(const nlohmann::json& json,
                                                             const KeyframeClip::SpriteLookup& sprites) {
    std::vector<TrackPart> parts;
    for (const nlohmann::json& p : JsonFields::List(json, "parts", "track figure")) {
        parts.push_back(partFromJson(p, sprites));
    }
    std::vector<std::shared_ptr<const KeyframeClip>> animations;
    for (const nlohmann::json& a : JsonFields::ListOr(json, "animations", "track figure")) {
        animations.push_back(KeyframeClip::FromJson(a, sprites));
    }
    return std::make_shared<const TrackSkeleton>(std::move(parts), std::move(animations));
}

// Gives null for an unknown name, which TrackAnimator::SetAnimation turns into a logged error.
std::shared_ptr<const KeyframeClip> TrackSkeleton::Animation(std::string_view name) const {
    auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second;
}

// Climbs from the part to its root, putting each parent's name in front: "hand" becomes
// "arm/hand", then "body/arm/hand". A root part's path is just its name.
std::string TrackSkeleton::PathOf(const TrackPart& part) const {
    std::string path = part.name;
    for (const TrackPart* p = &part; !p->parent.empty();) {
        // The result is used without a check because the constructor has made sure that each
        // parent is listed; the part passed in must therefore belong to this figure.
        auto parent = std::find_if(parts_.begin(), parts_.end(),
                                   [p](const TrackPart& q) { return q.name == p->parent; });
        path = parent->name + "/" + path;
        p = &*parent;
    }
    return path;
}

}  // namespace Engine
