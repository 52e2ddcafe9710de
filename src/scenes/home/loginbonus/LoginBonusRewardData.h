#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/master/ItemMasters.h"

namespace Brevant::Scenes::Home {

// What one sheet shows: the campaign's days in day order, its title, today's day and the campaign.
struct LoginBonusRewardData {
    using Reward = Data::TypeMap::MasterData::LoginBonusRewardMst;

    std::vector<Reward> rewardList;
    std::string title;
    std::int32_t todaysSerial = 0;
    std::int32_t loginBonusID = 0;
};

}  // namespace Brevant::Scenes::Home
