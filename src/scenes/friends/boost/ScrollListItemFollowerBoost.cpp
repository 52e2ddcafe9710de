/*
 * Fills one list row from a boost record: the texts and the rate mark that both kinds of row share
 * come first, then either the official account's name or the player's name and rank.
 */
#include "scenes/friends/boost/ScrollListItemFollowerBoost.h"

#include <string>

#include "foundation/text/LocalizeUtil.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Friends {

void ScrollListItemFollowerBoost::UpdateDisplay(const Data::Record::FollowerBoost::UserInfo& row) {
    UI::SetTextIfPresent(lastBoostText, row.boostTimeString());
    UI::SetTextIfPresent(effectText, Localizer::LocalizeUtil::GetString("FollowerBoost_0002", row.boostValue));
    UI::SetActiveIfPresent(EffectRoot, row.boostValue > 0);
    UI::SetActiveIfPresent(normalUserInfoCanvas, !row.isFormal);
    // Switched both ways, so a row filled again with the other kind of record drops its earlier
    // name.
    if (formalUserName) {
        formalUserName->GetSceneObject()->SetActive(row.isFormal);
    }
    if (row.isFormal) {
        UI::SetTextIfPresent(formalUserName, row.userName);
        return;
    }
    UI::SetTextIfPresent(nameOtherText, row.userName);
    UI::SetTextIfPresent(rankOtherText, std::to_string(row.star));
}

}  // namespace Brevant::Scenes::Friends
