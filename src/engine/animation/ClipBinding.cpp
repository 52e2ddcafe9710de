/*
 * Ties a clip's curves and sprite keys to the objects under a root, then writes their values at a
 * given time and weight. The constructor resolves each path and hands curves to bindCurve, which
 * groups transform and colour curves into one track per target and gives the others a track each.
 * Apply turns the time into clip time once and walks the track lists, skipping targets whose
 * handle has gone empty. The tracks point into the clip, so the clip must outlive the binding.
 */
#include "engine/animation/ClipBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"

namespace Engine {
namespace {

// At a weight of 0.4 stepping values are left alone; at 0.5 they take the clip's value in full.
constexpr float kStepWeight = 0.5f;

SceneObject* findByPath(SceneObject& root, const std::string& path) {
    if (path.empty()) {
        return &root;
    }
    Transform* found = root.GetTransform()->Find(path);
    return found ? found->GetSceneObject() : nullptr;
}

void warnUnbound(const KeyframeClip& clip, const SceneObject& root, const std::string& path,
                 const char* needs) {
    Log::Warning("Clip " + clip.Name() + " on " + root.Name() + ": " +
                 (path.empty() ? std::string("the object") : "\"" + path + "\"") + " " + needs +
                 "; that part is not animated");
}

float blendTowards(float now, float clip, float weight) {
    // At full weight the clip's value is returned as it is, so what the property held before has
    // no influence on it.
    return weight >= 1.0f ? clip : EaseMix(now, clip, weight);
}

// The axes of `now` that have curves, moved to the curves' values at `t`.
Vec3 animated(Vec3 now, const Curve* const* curves, float t, float weight) {
    if (curves[0]) {
        now.x = blendTowards(now.x, curves[0]->Evaluate(t), weight);
    }
    if (curves[1]) {
        now.y = blendTowards(now.y, curves[1]->Evaluate(t), weight);
    }
    if (curves[2]) {
        now.z = blendTowards(now.z, curves[2]->Evaluate(t), weight);
    }
    return now;
}

float clipTime(const KeyframeClip& clip, float time) {
    const float length = clip.Length();
    // Also keeps the fmod below from dividing by zero.
    if (length <= 0.0f) {
        return 0.0f;
    }
    // In a looping clip a time equal to the length is already past the end and wraps to 0, while a
    // clip that does not loop holds there.
    if (!clip.Loop() || (time >= 0.0f && time < length)) {
        return std::clamp(time, 0.0f, length);
    }
    const float wrapped = std::fmod(time, length);
    // fmod keeps the sign of the time, so negative times are lifted by one length. With a length
    // of 2, time 5 gives 1 and time -0.5 gives 1.5.
    return wrapped < 0.0f ? wrapped + length : wrapped;
}

}  // namespace

ClipBinding::ClipBinding(const KeyframeClip& clip, SceneObject& root) : clip_(&clip) {
    for (const ClipCurve& curve : clip.Curves()) {
        SceneObject* object = findByPath(root, curve.path);
        if (!object) {
            warnUnbound(clip, root, curve.path, "names no child");
            continue;
        }
        bindCurve(curve, *object, root);
    }
    for (const ClipSprites& sprites : clip.Sprites()) {
        SceneObject* object = findByPath(root, sprites.path);
        ISpriteTarget* target = object ? object->GetComponent<ISpriteTarget>() : nullptr;
        if (!target) {
            warnUnbound(clip, root, sprites.path, object ? "draws no sprite" : "names no child");
            continue;
        }
        // Keeps the address of the clip's own key list rather than a copy.
        sprites_.push_back({Ref<ISpriteTarget>(target), &sprites.keys});
    }
}

// Finds the track for this transform or adds one, so that all its curves share a single read and
// write per property. The returned reference holds only until the next track is added, as the
// vector may then reallocate.
ClipBinding::TransformTrack& ClipBinding::transformTrack(Transform* transform, bool own) {
    for (TransformTrack& track : transforms_) {
        if ((own ? track.own : track.target.Get()) == transform) {
            return track;
        }
    }
    TransformTrack& track = transforms_.emplace_back();
    if (own) {
        track.own = transform;
    } else {
        track.target = transform;
    }
    return track;
}

void ClipBinding::applyTransform(const TransformTrack& track, float t, float weight) {
    Transform* transform = track.own ? track.own : track.target.Get();
    if (!transform) {
        return;
    }
    // Each group is written only if some curve drives it, so a clip that only moves an object
    // leaves its scale and rotation untouched.
    if (track.moves) {
        transform->SetLocalPosition(animated(transform->LocalPosition(), &track.curves[0], t, weight));
    }
    if (track.scales) {
        transform->SetLocalScale(animated(transform->LocalScale(), &track.curves[3], t, weight));
    }
    if (track.turns) {
        // Angles are blended axis by axis as plain numbers, with no search for the shorter way
        // round.
        transform->SetLocalEulerAngles(animated(transform->LocalEulerAngles(), &track.curves[6], t, weight));
    }
}

// Null when the object has no colour target, which the caller reports. Like a transform track, the
// result must be used before another is added.
ClipBinding::ColorTrack* ClipBinding::colorTrack(SceneObject& object) {
    IColorTarget* target = object.GetComponent<IColorTarget>();
    if (!target) {
        return nullptr;
    }
    for (ColorTrack& track : colors_) {
        if (track.target.Get() == target) {
            return &track;
        }
    }
    return &colors_.emplace_back(ColorTrack{Ref<IColorTarget>(target), {}});
}

void ClipBinding::bindCurve(const ClipCurve& curve, SceneObject& object, const SceneObject& root) {
    const auto p = static_cast<size_t>(curve.property);
    // Relies on the order of ClipProperty: position is 0 to 2, scale 3 to 5, rotation 6 to 8, then
    // the colour channels. A value of 4 fills curves[4] and marks the track as scaling. A second
    // curve for the same property replaces the first.
    if (curve.property <= ClipProperty::RotationZ) {
        TransformTrack& track = transformTrack(object.GetTransform(), &object == &root);
        track.curves[p] = &curve.curve;
        (p < 3 ? track.moves : p < 6 ? track.scales : track.turns) = true;
    } else if (curve.property <= ClipProperty::ColorA) {
        if (ColorTrack* track = colorTrack(object)) {
            track->curves[p - static_cast<size_t>(ClipProperty::ColorR)] = &curve.curve;
        } else {
            // The object itself is passed as the root with an empty path, so the warning gives its
            // name.
            warnUnbound(*clip_, object, "", "has no colour");
        }
    } else if (curve.property == ClipProperty::Active) {
        actives_.push_back({Ref<SceneObject>(&object), &curve.curve});
    } else if (Renderer* renderer = object.GetComponent<Renderer>()) {
        materials_.push_back({Ref<Renderer>(renderer), &curve.curve, curve.materialProperty,
                              curve.property == ClipProperty::MaterialInt});
    } else {
        warnUnbound(*clip_, object, "", "has no renderer");
    }
}

void ClipBinding::Apply(float time, float weight) const {
    // A binding made by the default constructor has no clip, and applying it does nothing.
    if (!clip_ || weight <= 0.0f) {
        return;
    }
    const float t = clipTime(*clip_, time);
    for (const TransformTrack& track : transforms_) {
        applyTransform(track, t, weight);
    }
    for (const ColorTrack& track : colors_) {
        if (IColorTarget* target = track.target.Get()) {
            // The colour is read whole and written back once, so channels without a curve keep
            // their present value.
            Color c = target->GetColor();
            std::array<float*, 4> channels{&c.r, &c.g, &c.b, &c.a};
            for (size_t i = 0; i < channels.size(); ++i) {
                if (track.curves[i]) {
                    *channels[i] = blendTowards(*channels[i], track.curves[i]->Evaluate(t), weight);
                }
            }
            target->SetColor(c);
        }
    }
    const bool steps = weight >= kStepWeight;
    for (const MaterialTrack& track : materials_) {
        Renderer* renderer = track.target.Get();
        // Integers cannot be blended, so below half weight the material keeps what it has.
        if (!renderer || (track.integer && !steps)) {
            continue;
        }
        Material* material = renderer->GetMaterial();
        const float value = track.curve->Evaluate(t);
        if (track.integer) {
            // Rounds to the nearest integer, halves away from zero: 2.5 becomes 3, where a bare
            // cast would give 2.
            material->SetInt(track.property, static_cast<int>(std::lround(value)));
        } else {
            material->SetFloat(track.property,
                               blendTowards(material->GetFloat(track.property), value, weight));
        }
    }
    if (!steps) {
        return;
    }
    for (const ActiveTrack& track : actives_) {
        if (SceneObject* object = track.target.Get()) {
            // A curve value of exactly 0.5 counts as inactive.
            object->SetActive(track.curve->Evaluate(t) > 0.5f);
        }
    }
    for (const SpriteTrack& track : sprites_) {
        ISpriteTarget* target = track.target.Get();
        if (!target || track.keys->empty()) {
            continue;
        }
        // Finds the first key later than t, so the one before it is showing; this needs the keys
        // sorted by time. With keys at 0, 0.1 and 0.2, a t of 0.15 shows the second. Before the
        // first key, the first is shown.
        auto next = std::upper_bound(track.keys->begin(), track.keys->end(), t,
                                     [](float time, const SpriteKey& key) { return time < key.time; });
        const SpriteKey& shown = next == track.keys->begin() ? *next : *(next - 1);
        // The sprite is set only when it changes, not on every frame between two keys.
        if (target->GetSprite() != shown.sprite) {
            target->SetSprite(shown.sprite);
        }
    }
}

}  // namespace Engine
