#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/navigation/SceneArgs.h"
#include "services/gacha/GachaMessages.h"

namespace Brevant::Scenes::Gacha {

// What the member draw screen opens with: the draws open when it was asked for, and the draw to show
// first (0 for the list's first).
class SceneGachaArgs : public Core::Scene::SceneArgs {
public:
    using OpenList = Data::Record::Gacha::GachaGetGachaOpenListDataRecord;

    static std::shared_ptr<SceneGachaArgs> CreateGacha(OpenList openList, std::int32_t eventGachaId) {
        auto args = std::make_shared<SceneGachaArgs>();
        args->GachaOpenList = std::move(openList);
        args->EventGachaId = eventGachaId;
        return args;
    }

    OpenList GachaOpenList;
    std::int32_t EventGachaId = 0;
};

}  // namespace Brevant::Scenes::Gacha
