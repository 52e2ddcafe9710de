#include "scenes/draws/SceneGachaController.h"

#include <utility>

namespace Brevant::Scenes::Gacha {

std::shared_ptr<SceneGachaController::Args> SceneGachaController::Args::CreateGacha(
    OpenList openList, std::int32_t eventGachaId) {
    auto args = std::make_shared<Args>();
    args->GachaOpenList = std::move(openList);
    args->EventGachaId = eventGachaId;
    return args;
}

}  // namespace Brevant::Scenes::Gacha
