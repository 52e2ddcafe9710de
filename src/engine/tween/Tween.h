#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace Engine {

// The handle of a started tween. It reads as not playing once the tween has ended (completed, stopped,
// or lost its object), and its setters then do nothing; an empty handle is what a refused start gives.
// The setters change a tween that has not begun yet in full, and a running one from its next step.
class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : id_(id) {}

    // Waiting for its delay or running.
    bool IsPlaying() const;
    // Ends it where it is, without its completion.
    void Stop() const;
    explicit operator bool() const { return id_ != 0; }

    const Tween& SetDelay(float seconds) const;
    const Tween& SetEase(Ease ease) const;
    const Tween& SetLoop(TweenLoop loop) const;
    const Tween& SetIgnoreTimeScale(bool ignore) const;
    const Tween& OnStart(std::function<void()> callback) const;
    const Tween& OnUpdate(std::function<void()> callback) const;
    const Tween& OnComplete(std::function<void()> callback) const;

    uint64_t Id() const { return id_; }
    friend bool operator==(const Tween&, const Tween&) = default;

private:
    uint64_t id_ = 0;
};

}  // namespace Engine
