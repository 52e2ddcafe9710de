#include "scenes/friends/boost/FollowerBoostListView.h"

#include <string>

#include "foundation/text/LocalizeUtil.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Friends {

void FollowerBoostListView::SetFriendFollow(const FollowerBoostListModel& model) {
    const int rows = static_cast<int>(model.FollowsDataList.size());
    if (commonUIList) {
        commonUIList->ResetList(rows);
    }
    UI::SetActiveIfPresent(emptyAttention, rows == 0);
    UI::SetTextIfPresent(priceText, std::to_string(model.Price()));
    UI::SetTextIfPresent(ticketText, std::to_string(model.TicketCount()));
    const bool boosting = model.MyBoost().IsBoost();
    if (effectText) {
        effectText->SetText(Localizer::LocalizeUtil::GetString("FollowerBoost_0015", model.EffectSelfMinutes(),
                                                               model.EffectSelfRate()));
        Engine::TextStyle style = effectText->Style();
        style.color = boosting ? boostTitlecolor : noBoostTitlecolor;
        effectText->SetStyle(style);
    }
    UI::SetActiveIfPresent(objJewelBlock, model.TicketCount() < 1);
    UI::SetActiveIfPresent(objTicketBlock, model.TicketCount() > 0);
    UI::SetTextIfPresent(lastTimeText, model.MyBoost().LastTimeString());
    UI::SetActiveIfPresent(objBoostBlock, boosting);
    UI::SetActiveIfPresent(objNoBoostBlock, !boosting);
}

}  // namespace Brevant::Scenes::Friends
