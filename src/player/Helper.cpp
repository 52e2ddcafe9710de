/*
 * Joins a prepare answer's record with the gold it earns, then wraps the shared data as a member.
 */
#include "player/Helper.h"

namespace Brevant::App::ClientData {

namespace {

std::shared_ptr<const HelperServerData> helperData(const Helper::Record& record,
                                                   const Helper::FollowBonusGold& bonus) {
    auto data = std::make_shared<HelperServerData>();
    static_cast<Helper::Record&>(*data) = record;
    data->Reward = record.isFollow ? bonus.follow : bonus.nonFollow;
    return data;
}

}  // namespace

// serverData is declared first in the class, so it is ready when the other three are initialised
// from it.
Helper::Helper(const Record& record, const FollowBonusGold& bonus)
    : serverData(helperData(record, bonus)),
      reward(serverData->Reward),
      isRewardable(serverData->isGetReward),
      member(MemberWraper::FromData(serverData)) {}

}  // namespace Brevant::App::ClientData
