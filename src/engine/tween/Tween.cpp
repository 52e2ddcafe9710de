/*
 * Passes calls on a tween handle to the session's TweenPool, which holds the tween's state; the
 * handle itself carries just an id. Each setter hands TweenPool::Change a small lambda that edits
 * the tween's TweenOptions, and the pool then takes the new values over. The setters return the
 * handle, so calls can be chained after a start.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenPool.h"

namespace Engine {

bool Tween::IsPlaying() const {
    return id_ != 0 && TweenPool::Current().IsPlaying(id_);
}

void Tween::Stop() const {
    if (id_ != 0) {
        TweenPool::Current().Stop(id_);
    }
}

const Tween& Tween::SetDelay(float seconds) const {
    // Checked here so that a bad value is logged and the old delay kept; TweenPool::takeOptions
    // would turn it into 0 without a word.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Error("A tween's delay is a number of seconds from 0; " + std::to_string(seconds) + " refused");
        return *this;
    }
    TweenPool::Current().Change(id_, [seconds](TweenOptions& o) { o.delay = seconds; });
    return *this;
}

const Tween& Tween::SetEase(Ease ease) const {
    TweenPool::Current().Change(id_, [ease](TweenOptions& o) { o.ease = ease; });
    return *this;
}

const Tween& Tween::SetLoop(TweenLoop loop) const {
    TweenPool::Current().Change(id_, [loop](TweenOptions& o) { o.loop = loop; });
    return *this;
}

const Tween& Tween::SetIgnoreTimeScale(bool ignore) const {
    TweenPool::Current().Change(id_, [ignore](TweenOptions& o) { o.ignoreTimeScale = ignore; });
    return *this;
}

const Tween& Tween::OnStart(std::function<void()> callback) const {
    // Change runs the lambda before it returns, so a reference to the parameter is enough and the
    // function can be moved out of it.
    TweenPool::Current().Change(id_, [&callback](TweenOptions& o) { o.onStart = std::move(callback); });
    return *this;
}

const Tween& Tween::OnUpdate(std::function<void()> callback) const {
    TweenPool::Current().Change(id_, [&callback](TweenOptions& o) { o.onUpdate = std::move(callback); });
    return *this;
}

const Tween& Tween::OnComplete(std::function<void()> callback) const {
    TweenPool::Current().Change(id_, [&callback](TweenOptions& o) { o.onComplete = std::move(callback); });
    return *this;
}

}  // namespace Engine
