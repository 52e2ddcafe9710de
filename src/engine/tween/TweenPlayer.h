#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/IColorTarget.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Engine {

// What a tween player changes on its object.
enum class TweenPlayerProperty { LocalPosition, LocalScale, LocalRotation, Color, Alpha };

// What a player does at an end: stop there, start again at the other end, or turn back.
enum class TweenPlayerStyle { Once, Loop, PingPong };

// A tween kept on an object to be played again and again, forth and back: between two values of one
// property over a duration, after a delay, along an ease or a curve (which maps 0..1 to the share of
// the way). Its place runs from 0 (the "from" end) to 1. Playing once, it stops at the end it plays
// towards and raises Finished.
class TweenPlayer : public Component {
public:
    TweenPlayerProperty Property() const { return property_; }
    // Positions, scales or Euler angles in degrees. Ends that are not numbers are refused with a logged
    // error, and the player keeps the ones it had.
    void SetRange(TweenPlayerProperty property, Vec3 from, Vec3 to);
    void SetColors(Color from, Color to);
    void SetAlphas(float from, float to);

    float Duration() const { return duration_; }
    // Values that are not numbers or below 0 are refused with a logged error.
    void SetDuration(float seconds);
    float Delay() const { return delay_; }
    void SetDelay(float seconds);
    void SetEase(Ease ease) { ease_ = ease; }
    // Replaces the ease; none goes back to it.
    void SetCurve(std::optional<Curve> curve) { curve_ = std::move(curve); }
    void SetStyle(TweenPlayerStyle style) { style_ = style; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    // Back to the beginning of the way it last played (0 forward, 1 backward), applied at once, with
    // its delay to wait again. It keeps playing or not as it was.
    void Reset();
    void PlayForward() { play(1); }
    void PlayBack() { play(-1); }
    bool IsPlaying() const { return playing_; }
    float Factor() const { return factor_; }

    Signal<> Finished;

protected:
    void OnUpdate() override;

private:
    void take(TweenPlayerProperty property, const std::array<float, 4>& from, const std::array<float, 4>& to);
    void play(int direction);
    void sample();
    void writeColors(float share);

    TweenPlayerProperty property_ = TweenPlayerProperty::LocalPosition;
    std::array<float, 4> from_{};
    std::array<float, 4> to_{};
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    Ease ease_ = Ease::Linear;
    std::optional<Curve> curve_;
    TweenPlayerStyle style_ = TweenPlayerStyle::Once;
    bool ignoreTimeScale_ = false;
    bool playing_ = false;
    int direction_ = 1;
    float factor_ = 0.0f;
    float delayLeft_ = 0.0f;
    std::vector<Ref<IColorTarget>> colorTargets_;
    bool colorTargetsFound_ = false;
};

}  // namespace Engine
