#pragma once

#include <cstdint>
#include <memory>

#include "framework/navigation/SceneArgs.h"
#include "services/gacha/GachaMessages.h"

namespace Brevant::Scenes::Gacha {

// The draw screen. So far what other screens hand it: its arguments.
class SceneGachaController {
public:
    class Args;
};

// The draws open when the screen was asked for, and the draw to show first (0 for the list's first).
class SceneGachaController::Args : public Core::Scene::SceneArgs {
public:
    using OpenList = Data::Record::Gacha::GachaGetGachaOpenListDataRecord;

    static std::shared_ptr<Args> CreateGacha(OpenList openList, std::int32_t eventGachaId);

    OpenList GachaOpenList;
    std::int32_t EventGachaId = 0;
};

}  // namespace Brevant::Scenes::Gacha
