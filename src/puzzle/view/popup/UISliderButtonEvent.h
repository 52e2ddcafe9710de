#pragma once

#include <cstdint>
#include <optional>

#include "assets/sound/SoundSource.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Brevant::Scenes::Puzzle {

// On the voice volume's slider: letting go of it plays the leader's game-start voice as a sample at the
// new volume, stopping the sample before it.
class UISliderButtonEvent : public Engine::Component, public Engine::IPointerUp {
public:
    void OnReleaseBtn();
    void OnPointerUp(Engine::PointerEventData& data) override;

    // The last sample, one for the whole program; none before the first.
    static std::optional<MiddlewareWrapper::SoundSource>& source();

    // The play's leader, whose voice bank the sample is taken from; none plays nothing.
    int32_t leaderMemberId = 0;
};

}  // namespace Brevant::Scenes::Puzzle
