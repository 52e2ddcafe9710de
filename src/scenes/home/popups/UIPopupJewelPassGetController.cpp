#include "scenes/home/popups/UIPopupJewelPassGetController.h"

#include <string>

#include "scenes/home/popups/ClosingAtOnce.h"

namespace Brevant::Scenes::Home {

void UIPopupJewelPassGetController::Open(const Data::TypeMap::Basic::Everytime::TundrelPassportRecord& pass,
                                         std::function<void()> onFinish) {
    ClosingAtOnce::Show("the jewel pass's bonus: " + std::to_string(pass.amount) + " of " + pass.amenityLabel,
                        onFinish);
}

}  // namespace Brevant::Scenes::Home
