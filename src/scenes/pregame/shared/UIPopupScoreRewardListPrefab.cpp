/*
 * Fills one weekly row from its data: the texts, the got and now marks, and last the picture,
 * which depends on whether the reward is a member or an item.
 */
#include "scenes/pregame/shared/UIPopupScoreRewardListPrefab.h"

#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/Member.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::App::PreGame {

using UI::SetActiveIfPresent;

void UIPopupScoreRewardListPrefab::SetUI(const ClassData& data) {
    UI::SetTextIfPresent(textScore, Extensions::LongExtension::ToCammaSeparated(data.Score));
    UI::SetTextIfPresent(textItemNum, Localizer::LocalizeUtil::GetString("PreGame_0016", data.ItemNum));
    UI::SetTextIfPresent(textItemName, data.ItemName);
    SetActiveIfPresent(objGet, data.IsItemGet);
    SetActiveIfPresent(objNow, data.isNow);
    SetActiveIfPresent(objNowBg, data.isNow);
    if (!imageItem) {
        return;
    }
    // A member's id picks the picture directly, while the background needs the costume id, read
    // from a Member made for that id. An item reward leaves imageBg as it was.
    if (data.isMember) {
        imageItem->ReplaceTexture(UI::TextureType::SprawlPict, data.ItemId);
        if (imageBg) {
            imageBg->ReplaceTexture(UI::TextureType::CostumeImage,
                                    ClientData::Member(data.ItemId, false).CostumeId());
        }
        return;
    }
    imageItem->ReplaceTexture(UI::TextureType::ItemIcon, data.ItemId);
}

// Hides the root, not the text, so SetUI can still write the count unseen.
void UIPopupScoreRewardListPrefab::HideItemNum() {
    SetActiveIfPresent(imageNumRoot, false);
}

}  // namespace Brevant::App::PreGame
