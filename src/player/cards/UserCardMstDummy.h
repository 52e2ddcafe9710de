#pragma once

#include <cstdint>
#include <string>

#include "foundation/time/DateTime.h"

namespace Brevant::App::ClientData {

// A card master row made on the device, with the card master's columns, for a card the tables do not
// hold yet. The card id is 64-bit like the master's: the server's ids are past 32 bits.
struct UserCardMstDummy {
    // Keeps every value given; both times are the device's local time of the call.
    UserCardMstDummy(std::int64_t cardMstId, std::int32_t cardBaseId, std::string cardName, std::int32_t cardType,
                     std::int32_t categoryBig, std::int32_t categorySmall, std::int32_t cardPersonalId,
                     std::int32_t rairity, std::int32_t maxRarity, std::int32_t score, std::int32_t price,
                     std::int32_t passiveSkillMstId, std::int32_t specialSkillMstId);

    std::int64_t cardMstId = 0;
    std::int32_t cardBaseId = 0;
    std::string cardName;
    std::int32_t cardType = 0;
    std::int32_t categoryBig = 0;
    std::int32_t categorySmall = 0;
    std::int32_t cardPersonalId = 0;
    std::int32_t rairity = 0;
    std::int32_t maxRarity = 0;
    std::int32_t score = 0;
    std::int32_t price = 0;
    std::int32_t passiveSkillMstId = 0;
    std::int32_t specialSkillMstId = 0;
    Solvane::DateTime createdTime;
    Solvane::DateTime updatedTime;
};

}  // namespace Brevant::App::ClientData
