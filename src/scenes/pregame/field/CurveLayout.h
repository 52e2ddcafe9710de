#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"

namespace Brevant::App::PreGame {

// Where the mission field's spots lie: the page shown, the spot on it, and per spot whether its mission
// may be challenged and whether it is complete. The field marks the spots as it lays them out.
class CurveLayout : public Engine::Component {
public:
    static constexpr std::int32_t ShowSpotMax = 20;

    struct Spot {
        bool challengeable = false;
        bool complete = false;
    };

    // Spots outside the page are neither challengeable nor complete.
    bool IsChallengeable(std::int32_t spot) const;
    bool IsComplete(std::int32_t spot) const;
    void SetSpot(std::int32_t spot, Spot state);

    std::int32_t Index = 0;
    std::int32_t Page = 0;

private:
    const Spot* at(std::int32_t spot) const;

    std::array<Spot, ShowSpotMax> spots{};
};

}  // namespace Brevant::App::PreGame
