/*
 * Fills one row of the list: the number is put into a localized text, the info is shown as given,
 * and both go through SetTextIfPresent.
 */
#include "scenes/result/missions/ListMissionOpenView.h"

#include "foundation/text/LocalizeUtil.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::GameResult::Secret {

void ListMissionOpenView::SetMissionNoText(std::int32_t number) {
    UI::SetTextIfPresent(missionNo, Localizer::LocalizeUtil::GetString("GameResult_0004", number));
}

void ListMissionOpenView::SetMissionInfo(const std::string& text) {
    UI::SetTextIfPresent(missionInfo, text);
}

}  // namespace Brevant::Scenes::GameResult::Secret
