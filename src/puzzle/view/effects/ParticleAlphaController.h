#pragma once

#include "engine/scene/Component.h"

// Passes an animated fade on to every particle shader at once, through the global shader value
// "_GlobalParticleAlpha" (0 fully visible, 1 fully faded). The value is one for the whole program, so
// the last writer wins.
class ParticleAlphaController : public Engine::Component {
public:
    // Written by the animation.
    float alpha = 1.0f;

    // Off, the global value stays where it was; the skill effects switch it off while paused.
    bool EnableUpdate() const { return enableUpdate_; }
    void SetEnableUpdate(bool enable) { enableUpdate_ = enable; }
    float OldAlpha() const { return oldAlpha; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    float oldAlpha = 1.0f;
    bool enableUpdate_ = true;
};
