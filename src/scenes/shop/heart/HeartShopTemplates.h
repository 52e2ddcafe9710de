#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Brevant::Scenes::HeartShop {

// The heart shop's templates, laid out for the reference portrait screen: the shop "UIPopUpHeartShop"
// (the campaign header over the recycling list of offers), which the start-up keeps among the common
// parts since the header and the pre-game open it; its row (icon, title, price, campaign badge and
// exchange button; the title's text is the format every fill formats afresh); and in the directory
// "HeartShop", which the open shop registers, the confirmation "UIPopUpHeartShopConfirmation" (the
// question, price and jewels held, the free and the paid areas, the jewel history and the transaction
// terms).
class HeartShopTemplates {
public:
    static constexpr const char* Directory = "HeartShop";
    static constexpr const char* ShopName = "UIPopUpHeartShop";
    static constexpr const char* ConfirmationName = "UIPopUpHeartShopConfirmation";
    static constexpr float Width = 600.0f;
    static constexpr float RowHeight = 120.0f;
    static constexpr int VisibleRows = 5;

    static void BuildShop(Engine::SceneObject& root);
    static std::shared_ptr<Engine::Template> Row();
    static void BuildConfirmation(Engine::SceneObject& root);
    // The templates of the directory "HeartShop", which the shop's own copy registers.
    static std::vector<std::shared_ptr<Engine::Asset>> Set();
};

}  // namespace Brevant::Scenes::HeartShop
