#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Brevant::Scenes::Shop {

// The shop popup's jewel product page: the age-check button over the jewel packs' recycling list, whose
// empty state says nothing is on sale; and the row of a product, which the order dialog shows too.
class GoldTemplates {
public:
    static constexpr const char* NoItemKey = "Shop_0036";
    static constexpr const char* BuyKey = "Shop_0035";
    static constexpr const char* CampaignKey = "Shop_0034";
    static constexpr const char* IncreaseLabel = "増量";
    static constexpr const char* IncreaseExtraLabel = "特典";
    static constexpr float RowWidth = 530.0f;
    static constexpr float RowHeight = 130.0f;

    // The page on `root`, with its controller and view.
    static void BuildProductPage(Engine::SceneObject& root);
    static std::shared_ptr<Engine::Template> Row();
};

}  // namespace Brevant::Scenes::Shop
