#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/ClipBinding.h"
#include "engine/animation/TrackSkeleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Material.h"
#include "engine/render/WorldSprite.h"

namespace Engine {

// What plays on one track: an animation of the figure, how far it has played (counting loops), and
// whether it has reached its end (a looping one: finished a loop).
struct TrackEntry {
    std::shared_ptr<const KeyframeClip> animation;
    bool loop = false;
    double time = 0.0;
    bool complete = false;
};

// A figure of sprite parts moved by timelines on tracks, in the manner of a skeletal animation runtime:
// the parts are children of its object, each drawn by a WorldSprite; each track plays one animation,
// looping or not, and later tracks override what earlier ones set. A finished animation that does not
// loop holds its last pose until its track is cleared or given another.
class TrackAnimator : public Animated {
public:
    // Builds the figure's parts in their setup pose; the parts of the figure before are destroyed.
    void SetSkeleton(std::shared_ptr<const TrackSkeleton> skeleton);
    const std::shared_ptr<const TrackSkeleton>& Skeleton() const { return skeleton_; }

    // Plays the figure's animation of that name on the track from its start. An unknown name (or no
    // figure) is an error logged, and the track stays as it was.
    bool SetAnimation(int track, std::string_view name, bool loop);
    void ClearTrack(int track);
    void ClearTracks();
    // None for an empty track.
    const TrackEntry* GetCurrent(int track) const;
    bool IsComplete(int track) const;
    // Every part back to where the figure sets it up, with its own sprite.
    void SetToSetupPose();

    float TimeScale() const { return timeScale_; }
    // A value that is no number is refused with a logged error.
    void SetTimeScale(float scale);
    // Every part draws with `material`; none gives each back its own.
    void SetMaterialOverride(std::shared_ptr<Material> material);
    // The part of that name draws with `material`, over the whole figure's; none gives it back the
    // figure's. Kept by name, so a new figure's part of that name draws with it too.
    void SetMaterialOverride(std::string_view part, std::shared_ptr<Material> material);
    // The parts sort on `layer` at `order` plus their own order.
    void SetSorting(std::string layer, int order);
    // The part's object; none when the figure has no part of that name.
    SceneObject* Part(std::string_view name) const;

    // A track reached an event of its animation.
    Signal<int, AnimationEvent> EventFired;
    // A track's animation reached its end, or finished a loop.
    Signal<int> Completed;

    void Animate(float scaledDelta, float unscaledDelta) override;

private:
    struct Track {
        TrackEntry entry;
        ClipBinding binding;
        uint64_t serial = 0;  // moves on each time the track is set or cleared
    };
    struct BuiltPart {
        Ref<SceneObject> object;
        Ref<WorldSprite> sprite;
    };

    void destroyParts();
    void applySorting();
    void applyMaterials();

    std::shared_ptr<const TrackSkeleton> skeleton_;
    std::vector<BuiltPart> parts_;
    std::vector<Track> tracks_;
    std::shared_ptr<Material> override_;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> partOverrides_;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    float timeScale_ = 1.0f;
};

}  // namespace Engine
