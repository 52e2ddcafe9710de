/*
 * Carries a serial-code redemption: the request sends the code as a number with its campaign type,
 * and the answer nests a result code and the rewards given, one RewardList entry each, inside
 * SerialCodeRes.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"

namespace Brevant::Data::TypeMap::Menu::SerialCode {

struct SerialCodeReq {
    std::uint64_t code = 0;  // the typed digits read as one number
    std::int32_t campaignType = 0;

    SOLVANE_RECORD(SerialCodeReq, code, campaignType)
};

struct RewardList {
    std::int32_t itemMstId = 0;
    std::int32_t num = 0;
    std::string itemName;
    std::int32_t itemCategory = 0;

    SOLVANE_RECORD(RewardList, itemMstId, num, itemName, itemCategory)
};

struct ReceiveSerialCodeReward {
    static constexpr std::int32_t Accepted = 200;
    static constexpr std::int32_t Invalid = 500;

    // Starts at 0, which is neither Accepted nor Invalid, so an answer that never had it filled in
    // matches neither.
    std::int32_t resultCode = 0;
    std::vector<RewardList> rewardList;

    SOLVANE_RECORD(ReceiveSerialCodeReward, resultCode, rewardList)
};

struct SerialCodeRes : AppResBase {
    ReceiveSerialCodeReward receiveSerialCodeReward;

    SOLVANE_RECORD(SerialCodeRes, receiveSerialCodeReward)
};

}  // namespace Brevant::Data::TypeMap::Menu::SerialCode
