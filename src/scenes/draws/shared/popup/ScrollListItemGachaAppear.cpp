/*
 * Turns a draw's member record into a row: the masters give the names, and the record's percent
 * decides the rate text and the marks.
 */
#include "scenes/draws/shared/popup/ScrollListItemGachaAppear.h"

#include "foundation/extensions/IntExtension.h"
#include "storage/master/MemberMasterTables.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Gacha::Popup {

std::string ScrollListItemGachaAppear::RateText(std::int32_t percent) {
    // With a ratio of 1000, three decimals hold the whole value: 1234 gives "1.234%" and 5 gives
    // "0.005%".
    return percent > 0 ? Extensions::IntExtension::ToFixedCutDown(percent, PercentRatio, 3) + "%" : "-";
}

void ScrollListItemGachaAppear::UpdateDisplay(const Data::Record::Gacha::MemberListDataRecord& member) {
    const auto& masters = Data::TypeMap::MasterData::MemberMasterTables::Current();
    const auto row = masters.members.GetSingleData(member.memberId);
    if (!row) {
        return;
    }
    const auto personal = masters.personals.GetSingleData(row->personalMstId);
    const auto costume = masters.costumes.GetSingleData(row->costumeMstId);
    // A missing personal or costume record clears its text, so a reused row doesn't keep the
    // previous member's name.
    UI::SetTextIfPresent(uiTextCharacterName, personal ? personal->personalName : std::string());
    UI::SetTextIfPresent(uiTextCostumeName, costume ? costume->costumeName : std::string());
    const bool obtainable = member.percent > 0;
    // The two marks exclude each other: this one needs a percent of 0 or below, the rate-up mark
    // one above 0.
    UI::SetActiveIfPresent(gameObjectSkillMax, !obtainable);
    UI::SetTextIfPresent(uiTextRateValue, RateText(member.percent));
    UI::SetActiveIfPresent(gameObjectRateUp, obtainable && member.pickup);
}

}  // namespace Brevant::Scenes::Gacha::Popup
