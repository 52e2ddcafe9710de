#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/navigation/SceneArgs.h"
#include "services/carddraw/CardGachaMessages.h"

namespace Brevant::Scenes::BrightwingShop {

// What the card shop opens with: the page to show first, and a list already fetched (carried only).
class SceneBrigthwingShopArgs : public Core::Scene::SceneArgs {
public:
    enum class PageType : std::int32_t { Top = 0, Gacha = 1, Collection = 2, Strength = 3, Evolution = 4 };
    using OpenList = Data::Record::CardGacha::CardGachaGetGachaOpenListRecord;

    static std::shared_ptr<SceneBrigthwingShopArgs> Create(OpenList openList) {
        auto args = std::make_shared<SceneBrigthwingShopArgs>();
        args->OpenListRecord = std::move(openList);
        return args;
    }

    OpenList OpenListRecord;
    PageType pageType = PageType::Top;
};

}  // namespace Brevant::Scenes::BrightwingShop
