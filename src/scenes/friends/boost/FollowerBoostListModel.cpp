#include "scenes/friends/boost/FollowerBoostListModel.h"

#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/boost/FollowerBoostConfig.h"

namespace Brevant::Scenes::Friends {

FollowerBoostListModel FollowerBoostListModel::Make(ListRes answer) {
    FollowerBoostListModel model;
    model.ticket = FollowerBoostConfig::TicketItem();
    model.selfRate = FollowerBoostConfig::Value(FollowerBoostConfig::UserValueName);
    model.validitySeconds = FollowerBoostConfig::Value(FollowerBoostConfig::ValidityName);
    model.SetResponse(std::move(answer));
    return model;
}

void FollowerBoostListModel::SetResponse(ListRes answer) {
    response = std::move(answer);
    FollowsDataList.clear();
    const auto& boosts = response.selectCheeringBoost;
    for (const auto& formal : boosts.formalBoost) {
        if (formal.isTwitterFollowed == 0) {
            continue;
        }
        UserInfo row;
        row.isFormal = true;
        row.userName = Localizer::LocalizeUtil::GetString("FollowerBoost_0017");
        row.boostTime = formal.boostTime;
        row.boostValue = formal.boostValue;
        FollowsDataList.push_back(std::move(row));
    }
    FollowsDataList.insert(FollowsDataList.end(), boosts.friendBoost.begin(), boosts.friendBoost.end());
}

std::uint64_t FollowerBoostListModel::Price() const {
    return ticket && ticket->jewel > 0 ? static_cast<std::uint64_t>(ticket->jewel) : 0;
}

FollowerBoostListModel::UseStep FollowerBoostListModel::UseStepFor(std::uint64_t jewelTotal) const {
    if (!CanUse()) {
        return UseStep::Unavailable;
    }
    if (IsTwitterMaintenance()) {
        return UseStep::Maintenance;
    }
    if (TicketCount() > 0) {
        return UseStep::TicketConfirm;
    }
    return Price() > jewelTotal ? UseStep::JewelShort : UseStep::JewelConfirm;
}

const FollowerBoostListModel::UserInfo* FollowerBoostListModel::Row(int number) const {
    return number >= 0 && static_cast<std::size_t>(number) < FollowsDataList.size()
               ? &FollowsDataList[static_cast<std::size_t>(number)]
               : nullptr;
}

}  // namespace Brevant::Scenes::Friends
