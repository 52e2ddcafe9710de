/*
 * Fills one star step's row: costume name, star label, the two marks and the member slots. The
 * template fixes the slots, so the loop runs over them and not over the members; members past the
 * last slot are not drawn.
 */
#include "scenes/home/popups/stars/UIPopupStarRewardListPrefab.h"

#include <string>

#include "foundation/text/LocalizeUtil.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Home {

using UI::SetActiveIfPresent;

void UIPopupStarRewardListPrefab::SetUI(const ClassData& data) {
    UI::SetTextIfPresent(textCostume, data.CostumeName);
    std::string label = StarLabel;
    // For 30 stars the string looked up is "★30達成". StarLabel must keep its {0}, as replace throws
    // when find returns npos.
    label.replace(label.find("{0}"), 3, std::to_string(data.Star));
    UI::SetTextIfPresent(textStar, Localizer::LocalizeUtil::GetString(label));
    SetActiveIfPresent(objGet, data.isGet);
    SetActiveIfPresent(objNow, data.isNow);
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        const MemberIcon& icon = members[slot];
        // With two members and three slots the third slot is hidden, as is one whose member is
        // null.
        const bool shown = slot < data.listMember.size() && data.listMember[slot];
        SetActiveIfPresent(icon.root, shown);
        if (!shown) {
            continue;
        }
        const auto& member = data.listMember[slot];
        if (icon.imageBg) {
            icon.imageBg->ReplaceTexture(UI::TextureType::CostumeImage, member->CostumeMstId());
        }
        if (icon.imageMember) {
            icon.imageMember->ReplaceTexture(UI::TextureType::SprawlPict, member->MemberMstId());
        }
    }
}

}  // namespace Brevant::Scenes::Home
