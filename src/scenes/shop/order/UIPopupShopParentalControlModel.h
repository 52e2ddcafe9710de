#pragma once

#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Shop {

// The guardian's consent holds nothing beyond its touch switch.
class UIPopupShopParentalControlModel : public UI::UITouchCheck::Context {};

}  // namespace Brevant::Scenes::Shop
