/*
 * Passes a picture and a text to the guide's widgets; a widget the template lacks is skipped.
 */
#include "ui/dialogs/UIPopupEventPlayGuideView.h"

#include <utility>

namespace Brevant::UI {

void UIPopupEventPlayGuideView::SetImage(std::shared_ptr<Engine::Sprite> sprite) {
    if (mainImage) {
        mainImage->SetSprite(std::move(sprite));
    }
}

void UIPopupEventPlayGuideView::SetText(std::string_view msg) {
    if (message) {
        message->SetText(msg);
    }
}

}  // namespace Brevant::UI
