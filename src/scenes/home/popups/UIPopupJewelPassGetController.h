#pragma once

#include <functional>

#include "services/basic/GetBasicDataEverytime.h"

namespace Brevant::Scenes::Home {

// The jewel pass's bonus of the day.
class UIPopupJewelPassGetController {
public:
    static void Open(const Data::TypeMap::Basic::Everytime::TundrelPassportRecord& pass,
                     std::function<void()> onFinish);
};

}  // namespace Brevant::Scenes::Home
