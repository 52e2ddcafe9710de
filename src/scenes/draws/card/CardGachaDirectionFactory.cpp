/*
 * Puts a pack opening on a scene object of its own and fills in its pack and cards.
 */
#include "scenes/draws/card/CardGachaDirectionFactory.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::BrightwingShop {

CardGachaDirection* CardGachaDirectionFactory::Create(std::int32_t cardPackId, std::vector<std::uint64_t> cardIds) {
    auto* direction = Engine::SceneObject::Create("CardGachaDirection")->AddComponent<CardGachaDirection>();
    direction->CardPackId = cardPackId;
    direction->CardIds = std::move(cardIds);
    // The caller still has to set the finish action: until then the direction's OnUpdate returns
    // early and it does not end.
    return direction;
}

}  // namespace Brevant::Scenes::BrightwingShop
