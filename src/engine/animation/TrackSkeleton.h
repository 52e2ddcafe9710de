#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/KeyframeClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Engine {

// One drawn part of a track-animated figure, in its setup pose.
struct TrackPart {
    std::string name;
    std::string parent;  // empty for a part of the figure's own object
    std::shared_ptr<Sprite> sprite;
    Vec2 position;
    float rotation = 0.0f;  // degrees
    Vec2 scale{1.0f, 1.0f};
    int order = 0;  // added to the figure's sorting order
};

// A figure made of parts, and its named animations: clips whose curves and sprite keys animate the
// parts by name, in the form KeyframeClip reads. Checked as a whole: a part whose parent is not listed
// before it, a name given twice, or an animation that moves a part the figure does not have is an
// std::invalid_argument naming it, and no figure is made.
class TrackSkeleton {
public:
    TrackSkeleton(std::vector<TrackPart> parts, std::vector<std::shared_ptr<const KeyframeClip>> animations);

    // {"parts": [{"name", "parent", "sprite" (a sprite's name), "x", "y", "rotation", "scaleX", "scaleY",
    //  "order"}], "animations": [clip, ...]}; the sprites are found by `sprites`.
    static std::shared_ptr<const TrackSkeleton> FromJson(const nlohmann::json& json,
                                                         const KeyframeClip::SpriteLookup& sprites);

    const std::vector<TrackPart>& Parts() const { return parts_; }
    // None when there is no animation of that name.
    std::shared_ptr<const KeyframeClip> Animation(std::string_view name) const;
    // The path from the figure's object to the part, through its parents.
    std::string PathOf(const TrackPart& part) const;

private:
    std::shared_ptr<const KeyframeClip> withPartPaths(const KeyframeClip& animation) const;

    std::vector<TrackPart> parts_;
    std::map<std::string, std::shared_ptr<const KeyframeClip>, std::less<>> animations_;
};

}  // namespace Engine
