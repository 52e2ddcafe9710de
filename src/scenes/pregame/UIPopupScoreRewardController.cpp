/*
 * Turns earned rewards into text and shows it in a standard OK dialog. Open passes the dialog the
 * lines built from the reward and item tables, along with the close callback.
 */
#include "scenes/pregame/UIPopupScoreRewardController.h"

#include <string>
#include <utility>

#include "foundation/extensions/LongExtension.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::App::PreGame {
namespace {

using Data::TypeMap::MasterData::ItemMst;
using Data::TypeMap::MasterData::ItemMstTable;
using Data::TypeMap::MasterData::RewardMstTable;

// One line per reward line of the earned reward: the item's name and its count.
std::string rewardLines(const std::vector<UIPopupScoreRewardController::Reward>& rewards) {
    const auto& master = Core::Manager::MasterDBManager::Instance();
    const auto& lines = master.Get<RewardMstTable>();
    const auto& items = master.Get<ItemMstTable>();
    std::string text;
    for (const auto& reward : rewards) {
        // A reward id can match several table lines, and each match adds a line of text. An id
        // without a match adds nothing, and a reward listed twice is printed twice.
        for (const auto* line : lines.GetAllList()) {
            if (line->rewardId != reward.rewardMstId) {
                continue;
            }
            const auto item = items.GetSingleData(
                [id = line->itemMstId](const ItemMst& row) { return row.itemMstId == id; });
            if (!text.empty()) {
                text += "\n";
            }
            // An item missing from the table keeps its line with an empty name, so the count still
            // shows.
            text += (item ? item->itemName : std::string()) + " ×" +
                    Extensions::LongExtension::ToCammaSeparated(static_cast<std::int64_t>(line->num));
        }
    }
    return text;
}

}  // namespace

void UIPopupScoreRewardController::Open(const std::vector<Reward>& rewards, std::function<void()> onClose) {
    // The tests run in this order, so no text is built without rewards or a popup layer. A dialog
    // that fails to open also leads to the callback here. That is why onClose is passed without
    // being moved: it must still be callable below.
    if (rewards.empty() || !UI::UIPopupController::Instance() ||
        !UI::UIDialogOk::Open(rewardLines(rewards), onClose)) {
        if (onClose) {
            onClose();
        }
    }
}

}  // namespace Brevant::App::PreGame
