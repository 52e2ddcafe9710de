#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"

namespace Brevant::Scenes::GameResult::Missions {

// The object templates of the missions page, the star reward page and the secret-mission popup
// ("GameResult/..."), and of the widgets the missions page places, laid out for the portrait screen.
class MissionsPageTemplates {
public:
    // The group of the coin portals between a clear's star and its landing spot.
    static constexpr int ClearCoinGroup = 72;

    static std::vector<std::shared_ptr<Engine::Asset>> Pages();
    static std::shared_ptr<Engine::Template> MissionMusic();
    static std::shared_ptr<Engine::Template> MissionSecret();
    static std::shared_ptr<Engine::Template> ScoreAttack();
};

}  // namespace Brevant::Scenes::GameResult::Missions
