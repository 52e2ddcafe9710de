#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::Gacha::Popup {

// The contents of the draw confirm popups, laid out for the reference portrait screen:
// "Gacha/PopUpConfirm" (the need and held rows with their currency pictures under the line on what is
// paid), "Gacha/PopUpJewelConfirm" (need and held, the paid and the free jewels before and after, the
// purchase history and the terms) and "Gacha/PopUpComplete" (its message); with the rates popups of
// GachaAppearTemplates.
class GachaPopupTemplates {
public:
    static constexpr const char* Directory = "Gacha";
    static constexpr float Width = 600.0f;

    static std::vector<std::shared_ptr<Engine::Asset>> Set();
};

}  // namespace Brevant::Scenes::Gacha::Popup
