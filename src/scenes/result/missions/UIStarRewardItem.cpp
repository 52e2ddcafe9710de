/*
 * Fills one reward line from its master row, choosing the pictures by which id is set.
 */
#include "scenes/result/missions/UIStarRewardItem.h"

#include "foundation/extensions/LongExtension.h"
#include "storage/master/MemberMasterTables.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::GameResult::StarReward {

// A non-zero item id wins over a member id. With both at 0 the pictures stay as they are and only
// the count is written.
void UIStarRewardItem::Init(const Data::TypeMap::MasterData::RewardMst& row) {
    using UI::TextureType;
    if (row.itemMstId != 0) {
        if (itemImage) {
            itemImage->ReplaceTexture(TextureType::ItemIcon, row.itemMstId);
        }
    } else if (row.memberMstId != 0) {
        const auto member = Data::TypeMap::MasterData::MemberMasterTables::Current().members.GetSingleData(
            [id = row.memberMstId](const Data::TypeMap::MasterData::MemberMst& each) {
                return each.memberMstId == id;
            });
        // Only the costume needs the member's row; the figure below is loaded by the id itself, so
        // it appears even when the lookup finds nothing.
        if (costumeBg && member) {
            costumeBg->ReplaceTexture(TextureType::CostumeImage, member->costumeMstId);
        }
        if (itemImage) {
            itemImage->ReplaceTexture(TextureType::SprawlPict, row.memberMstId);
        }
    }
    UI::SetTextIfPresent(
        itemValue, "×" + Extensions::LongExtension::ToCammaSeparated(static_cast<std::int64_t>(row.num)));
}

}  // namespace Brevant::Scenes::GameResult::StarReward
