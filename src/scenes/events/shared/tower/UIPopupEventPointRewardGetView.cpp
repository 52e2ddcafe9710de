/*
 * Writes the popup's heading, a localized label with a colon and the point total, skipping a text
 * that is not linked.
 */
#include "scenes/events/shared/tower/UIPopupEventPointRewardGetView.h"

#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

void UIPopupEventPointRewardGetView::SetHeader(std::int32_t eventItemCount) {
    if (textEventName) {
        textEventName->SetText(Localizer::LocalizeUtil::GetString("PreGame_0074") + ":");
    }
    if (textEventNum) {
        // Widened to 64 bits before formatting, which loses nothing.
        textEventNum->SetText(Extensions::LongExtension::ToCammaSeparated(std::int64_t{eventItemCount}));
    }
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
