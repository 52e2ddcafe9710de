/*
 * Moves one property of an object between two stored ends, driven by factor_, the place on the way
 * from 0 to 1. OnUpdate waits out the delay, shifts factor_ by the frame's share of the duration
 * in the direction of play, treats a passed end according to the style, and calls sample, which
 * turns the place into an eased share and writes the value. The properties share the same two
 * arrays of four floats, so take stores the property together with its ends.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Countdown.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenKind.h"

namespace Engine {
namespace {

TweenKind kindOf(TweenPlayerProperty property) {
    switch (property) {
        case TweenPlayerProperty::LocalScale:
            return TweenKind::Scale;
        case TweenPlayerProperty::LocalRotation:
            return TweenKind::LocalRotation;
        default:
            return TweenKind::LocalPosition;
    }
}

bool acceptSeconds(float seconds, const char* what, const Component& player) {
    if (std::isfinite(seconds) && seconds >= 0.0f) {
        return true;
    }
    Log::Error(std::string("A tween player's ") + what + " is a number of seconds from 0; " +
               std::to_string(seconds) + " refused on " + player.Name());
    return false;
}

}  // namespace

void TweenPlayer::SetRange(TweenPlayerProperty property, Vec3 from, Vec3 to) {
    take(property, {from.x, from.y, from.z, 0.0f}, {to.x, to.y, to.z, 0.0f});
}

void TweenPlayer::SetColors(Color from, Color to) {
    take(TweenPlayerProperty::Color, {from.r, from.g, from.b, from.a}, {to.r, to.g, to.b, to.a});
}

void TweenPlayer::SetAlphas(float from, float to) {
    // Only the fourth component counts for an alpha; writeColors leaves the target's red, green
    // and blue as they are.
    take(TweenPlayerProperty::Alpha, {0.0f, 0.0f, 0.0f, from}, {0.0f, 0.0f, 0.0f, to});
}

void TweenPlayer::take(TweenPlayerProperty property, const std::array<float, 4>& from,
                       const std::array<float, 4>& to) {
    auto finite = [](const std::array<float, 4>& v) {
        return std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
    };
    // Both ends are checked before anything is stored, so a refused call leaves the property
    // unchanged too.
    if (!finite(from) || !finite(to)) {
        Log::Error("A tween player's ends must be numbers; refused on " + Name());
        return;
    }
    property_ = property;
    from_ = from;
    to_ = to;
}

void TweenPlayer::SetDuration(float seconds) {
    if (acceptSeconds(seconds, "duration", *this)) {
        duration_ = seconds;
    }
}

void TweenPlayer::SetDelay(float seconds) {
    if (acceptSeconds(seconds, "delay", *this)) {
        delay_ = seconds;
    }
}

void TweenPlayer::Reset() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    delayLeft_ = delay_;
    sample();
}

void TweenPlayer::play(int direction) {
    // Only a player at rest waits for its delay anew. A call in mid-play just sets the direction,
    // and the motion goes on from the present factor_.
    if (!playing_) {
        delayLeft_ = delay_;
    }
    direction_ = direction;
    playing_ = true;
}

void TweenPlayer::OnUpdate() {
    if (!playing_) {
        return;
    }
    const std::optional<float> running =
        CountDown(delayLeft_, ignoreTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    if (!running) {
        return;
    }
    const float delta = *running;
    // With a duration of 2 s a frame of 0.5 s moves the place by 0.25. A duration of 0 covers the
    // whole way in one step and avoids the division.
    factor_ += static_cast<float>(direction_) * (duration_ > 0.0f ? delta / duration_ : 1.0f);
    bool finished = false;
    if (factor_ > 1.0f || factor_ < 0.0f) {
        switch (style_) {
            case TweenPlayerStyle::Once:
                factor_ = factor_ > 1.0f ? 1.0f : 0.0f;
                finished = true;
                break;
            case TweenPlayerStyle::Loop:
                // Keeps the overshoot in both directions: 1.25 becomes 0.25, and -0.25 becomes
                // 0.75.
                factor_ -= std::floor(factor_);
                break;
            case TweenPlayerStyle::PingPong:
                // Reflects the overshoot at the end that was passed: 1.25 becomes 0.75 on the way
                // down, and -0.25 becomes 0.25 on the way up.
                factor_ = factor_ > 1.0f ? 2.0f - factor_ : -factor_;
                direction_ = -direction_;
                break;
        }
    }
    sample();
    if (finished) {
        // Cleared before the signal, so that a listener may call PlayForward or PlayBack and the
        // player keeps playing. The final value has been written by then.
        playing_ = false;
        Finished.Emit();
    }
}

void TweenPlayer::sample() {
    const float share = curve_ ? curve_->Evaluate(factor_) : EaseValue(ease_, factor_);
    if (property_ == TweenPlayerProperty::Color || property_ == TweenPlayerProperty::Alpha) {
        writeColors(share);
        return;
    }
    WriteTweened(kindOf(property_), *GetTransform(),
                 {EaseMix(from_[0], to_[0], share), EaseMix(from_[1], to_[1], share),
                  EaseMix(from_[2], to_[2], share)});
}

void TweenPlayer::writeColors(float share) {
    // The targets are gathered once, at the first colour write, and kept as Refs; one that has
    // gone since is skipped below.
    if (!colorTargetsFound_) {
        for (IColorTarget* target : GetSceneObject()->GetComponents<IColorTarget>()) {
            colorTargets_.emplace_back(target);
        }
        colorTargetsFound_ = true;
    }
    for (const Ref<IColorTarget>& ref : colorTargets_) {
        IColorTarget* target = ref.Get();
        if (!target) {
            continue;
        }
        Color c = target->GetColor();
        if (property_ == TweenPlayerProperty::Color) {
            c = {EaseMix(from_[0], to_[0], share), EaseMix(from_[1], to_[1], share),
                 EaseMix(from_[2], to_[2], share), EaseMix(from_[3], to_[3], share)};
        } else {
            c.a = EaseMix(from_[3], to_[3], share);
        }
        target->SetColor(c);
    }
}

}  // namespace Engine
