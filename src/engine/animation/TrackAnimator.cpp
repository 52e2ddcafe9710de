/*
 * Builds a figure's parts as child objects with sprites, then on each frame moves the clocks of
 * the tracks that hold an animation, fires their events and writes their poses through clip
 * bindings. The built parts run parallel to the skeleton's part list, so one index serves both.
 * Material and sorting choices are stored apart from the parts and put on them again when a figure
 * is built. Setting or clearing a track raises its serial, which tells the frame loop that a
 * listener changed the track it is working on.
 */
#include "engine/animation/TrackAnimator.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

// The old parts must go before skeleton_ is replaced, since destroyParts still reads the list they
// were built from. The tracks go too, as their bindings were made for those parts. A null skeleton
// leaves the animator with no parts and no tracks.
void TrackAnimator::SetSkeleton(std::shared_ptr<const TrackSkeleton> skeleton) {
    destroyParts();
    tracks_.clear();
    skeleton_ = std::move(skeleton);
    if (!skeleton_) {
        return;
    }
    for (const TrackPart& part : skeleton_->Parts()) {
        // The parent is already built here: a skeleton lists a parent before its children, so an
        // earlier turn has put it in parts_.
        SceneObject* parent = part.parent.empty() ? GetSceneObject() : Part(part.parent);
        SceneObject* object = SceneObject::Create(part.name, parent->GetTransform());
        object->SetLayer(GetSceneObject()->Layer());
        WorldSprite* sprite = object->AddComponent<WorldSprite>();
        parts_.push_back({Ref<SceneObject>(object), Ref<WorldSprite>(sprite)});
    }
    // Sorting and materials may have been chosen before this figure existed, when they could only
    // be stored.
    SetToSetupPose();
    applySorting();
    applyMaterials();
}

void TrackAnimator::destroyParts() {
    // The parts go at the end of the frame: until then they are hidden and out of the tree, so that
    // they neither show nor answer for the new parts' names.
    for (size_t i = 0; i < parts_.size(); ++i) {
        SceneObject* object = parts_[i].object.Get();
        // Only parts without a parent are taken out by hand, as the others hang below them.
        // Without a skeleton parts_ is empty, so the loop never reads a null one.
        if (object && skeleton_->Parts()[i].parent.empty()) {
            object->SetActive(false);
            object->GetTransform()->SetParent(nullptr, false);
            Destroy(object);
        }
    }
    parts_.clear();
}

SceneObject* TrackAnimator::Part(std::string_view name) const {
    if (!skeleton_) {
        return nullptr;
    }
    const std::vector<TrackPart>& parts = skeleton_->Parts();
    // Both sizes bound the search because parts_ is still shorter than the skeleton's list while
    // SetSkeleton is filling it.
    for (size_t i = 0; i < parts.size() && i < parts_.size(); ++i) {
        if (parts[i].name == name) {
            return parts_[i].object.Get();
        }
    }
    return nullptr;
}

// Leaves tracks, materials and sorting as they are, so a track that still plays poses its parts
// again on the next Animate.
void TrackAnimator::SetToSetupPose() {
    if (!skeleton_) {
        return;
    }
    const std::vector<TrackPart>& parts = skeleton_->Parts();
    for (size_t i = 0; i < parts_.size(); ++i) {
        const TrackPart& part = parts[i];
        if (SceneObject* object = parts_[i].object.Get()) {
            Transform* t = object->GetTransform();
            t->SetLocalPosition({part.position.x, part.position.y, 0.0f});
            t->SetLocalEulerAngles({0.0f, 0.0f, part.rotation});
            t->SetLocalScale({part.scale.x, part.scale.y, 1.0f});
        }
        if (WorldSprite* sprite = parts_[i].sprite.Get()) {
            sprite->SetSprite(part.sprite);
            sprite->SetColor(Color::White());
        }
    }
}

bool TrackAnimator::SetAnimation(int track, std::string_view name, bool loop) {
    std::shared_ptr<const KeyframeClip> animation = skeleton_ ? skeleton_->Animation(name) : nullptr;
    if (!animation || track < 0) {
        Log::Error("Track animator on " + Name() + " has no animation called " + std::string(name) +
                   (track < 0 ? " (and no negative track)" : ""));
        return false;
    }
    // Setting track 3 on an empty animator makes four slots; 0 to 2 hold no animation and Animate
    // passes over them.
    if (static_cast<size_t>(track) >= tracks_.size()) {
        tracks_.resize(static_cast<size_t>(track) + 1);
    }
    Track& t = tracks_[static_cast<size_t>(track)];
    // The binding is made first because the next line moves the animation pointer away.
    t.binding = ClipBinding(*animation, *GetSceneObject());
    t.entry = TrackEntry{std::move(animation), loop, 0.0, false};
    ++t.serial;
    return true;
}

// The slot stays, so the other tracks keep their numbers. Nothing here poses the parts;
// SetToSetupPose does that.
void TrackAnimator::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) {
        Track& t = tracks_[static_cast<size_t>(track)];
        t.entry = {};
        t.binding = {};
        ++t.serial;
    }
}

void TrackAnimator::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        ClearTrack(static_cast<int>(i));
    }
}

// The pointer leads into tracks_, so it must not be kept across a SetAnimation that adds tracks or
// a SetSkeleton.
const TrackEntry* TrackAnimator::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) {
        return nullptr;
    }
    const TrackEntry& entry = tracks_[static_cast<size_t>(track)].entry;
    return entry.animation ? &entry : nullptr;
}

bool TrackAnimator::IsComplete(int track) const {
    const TrackEntry* entry = GetCurrent(track);
    return entry && entry->complete;
}

// Zero and negative scales are accepted: time then stands still or runs backwards, and Animate
// sends neither events nor completions.
void TrackAnimator::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::Error("A track animator's time scale must be a number; refused on " + Name());
        return;
    }
    timeScale_ = scale;
}

void TrackAnimator::SetMaterialOverride(std::shared_ptr<Material> material) {
    override_ = std::move(material);
    applyMaterials();
}

void TrackAnimator::SetMaterialOverride(std::string_view part, std::shared_ptr<Material> material) {
    if (material) {
        partOverrides_.insert_or_assign(std::string(part), std::move(material));
    } else if (auto found = partOverrides_.find(part); found != partOverrides_.end()) {
        partOverrides_.erase(found);
    }
    applyMaterials();
}

void TrackAnimator::applyMaterials() {
    if (!skeleton_) {
        return;
    }
    for (size_t i = 0; i < parts_.size(); ++i) {
        WorldSprite* sprite = parts_[i].sprite.Get();
        if (!sprite) {
            continue;
        }
        // A part's own override wins over the figure's; with neither, a null material is passed
        // on.
        const auto own = partOverrides_.find(skeleton_->Parts()[i].name);
        sprite->SetSharedMaterial(own != partOverrides_.end() ? own->second : override_);
    }
}

void TrackAnimator::SetSorting(std::string layer, int order) {
    sortingLayer_ = std::move(layer);
    sortingOrder_ = order;
    applySorting();
}

void TrackAnimator::applySorting() {
    if (!skeleton_) {
        return;
    }
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (WorldSprite* sprite = parts_[i].sprite.Get()) {
            sprite->SetSortingLayerName(sortingLayer_);
            // With the figure at order 10, a part of order 2 sorts at 12.
            sprite->SetSortingOrder(sortingOrder_ + skeleton_->Parts()[i].order);
        }
    }
}

void TrackAnimator::Animate(float scaledDelta, float) {
    const double delta = static_cast<double>(scaledDelta) * timeScale_;
    // By index and serial: an event's listener may set, clear or add tracks.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (!tracks_[i].entry.animation) {
            continue;
        }
        const uint64_t serial = tracks_[i].serial;
        const int track = static_cast<int>(i);
        TrackEntry& entry = tracks_[i].entry;
        const KeyframeClip& clip = *entry.animation;
        const double before = entry.time;
        entry.time += delta;
        const double after = entry.time;
        const double length = clip.Length();
        bool completed = false;
        if (after > before) {
            // A loop completes when the count of whole passes rises: at length 2, going from 1.9
            // to 2.1 takes it from 0 to 1. A step over several loops still counts as one
            // completion. Without looping, only the step that reaches the end counts, though the
            // time runs on past it.
            completed = entry.loop && length > 0.0 ? std::floor(after / length) > std::floor(before / length)
                                                   : before < length && after >= length;
            if (completed) {
                // Set before the events go out, so a listener that asks IsComplete gets the new
                // answer. It stays set until the track is set or cleared.
                entry.complete = true;
            }
            // The track says whether it loops, whatever the clip says of itself.
            clip.ForEachEvent(before, after, entry.loop,
                              [this, track](const AnimationEvent& e) { EventFired.Emit(track, e); });
        }
        // A listener replaced or cleared this track, so the old animation must neither pose the
        // parts nor report its completion.
        if (i >= tracks_.size() || tracks_[i].serial != serial) {
            continue;
        }
        // At length 2, a time of 5 shows second 1 when looping and holds second 2 when not. The
        // length check keeps fmod from dividing by zero.
        const float shown = entry.loop && length > 0.0 ? static_cast<float>(std::fmod(after, length))
                                                       : static_cast<float>(std::min(after, length));
        tracks_[i].binding.Apply(shown, 1.0f);
        // Sent after the pose is applied, so a listener finds the parts in it and can start the
        // next animation without the old one being written over it.
        if (completed) {
            Completed.Emit(track);
        }
    }
}

}  // namespace Engine
