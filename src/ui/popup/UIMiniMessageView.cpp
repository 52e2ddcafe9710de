/*
 * Sets the message text and restarts its alpha tween, skipping whichever part is missing.
 */
#include "ui/popup/UIMiniMessageView.h"

namespace Brevant::UI {

void UIMiniMessageView::PlayMessage(std::string_view text) {
    if (textMessage) {
        textMessage->SetText(text);
    }
    if (tweenAlpha) {
        tweenAlpha->Reset();
        tweenAlpha->PlayForward();
    }
}

}  // namespace Brevant::UI
