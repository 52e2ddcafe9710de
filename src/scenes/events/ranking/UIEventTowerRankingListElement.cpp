/*
 * Writes one tower ranking player into a row's widgets. The list's number change reaches
 * OnChangeNumber, which passes the row to the callback it was given, and that callback comes back
 * through UpdateDisplay with the player's data.
 */
#include "scenes/events/ranking/UIEventTowerRankingListElement.h"

#include "foundation/time/DateUtil.h"
#include "player/Member.h"
#include "scenes/events/ranking/EventRankingRowTexts.h"

namespace Brevant::Scenes::Events::Ranking {

void UIEventTowerRankingListElement::UpdateDisplay(UIEventTowerRankingModel::RankingUser* user,
                                                   const std::string& komaName) {
    if (!user) {
        // The row keeps whatever it showed before.
        return;
    }
    auto& data = user->userData;
    // The rank comes from the model's place, not from the server's data; the own-row mark needs
    // isOwn to be exactly 1.
    showCommon({data.userId, data.name, data.star, data.titleId, data.supportDataId, data.memberLevel,
                data.totalScore, user->rank, data.isOwn == 1},
               *data.SupportMember());
    if (textFullClear) {
        textFullClear->SetText(EventRankingRowTexts::FullClears(data.scoreDetail));
    }
    if (textEventItemName) {
        textEventItemName->SetText(komaName + "獲得数");
    }
    if (textPlayTime) {
        textPlayTime->SetText(Common::Utility::DateUtil::ToLoginTime(data.lastLoginTime));
    }
}

void UIEventTowerRankingListElement::OnChangeNumber(int number) {
    if (OnUpdateNumber) {
        OnUpdateNumber(number, *this);
    }
}

void UIEventTowerRankingListElement::OnDestroy() {
    // Drops the callback, and with it what it captured, before the base class tears down.
    OnUpdateNumber = nullptr;
    EventRankingListElement::OnDestroy();
}

}  // namespace Brevant::Scenes::Events::Ranking
