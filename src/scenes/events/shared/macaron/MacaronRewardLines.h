#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "storage/master/ItemMasters.h"

namespace Brevant::Scenes::Events::Macaron {

// The reward lines and the names of what they grant that the macaron page reads: the first line of a
// reward group, and the card's or the item's name of a line.
class MacaronRewardLines {
public:
    using Line = Data::TypeMap::MasterData::RewardMst;

    MacaronRewardLines() = default;
    MacaronRewardLines(std::vector<Line> lines, std::map<std::int32_t, std::string> itemNames,
                       std::map<std::int64_t, std::string> cardNames);
    // Every reward line with the item and card names of the master data.
    static MacaronRewardLines FromMaster();

    // None when the group has no line.
    const Line* FirstLine(std::int32_t rewardId) const;
    // The card's name when the line grants a card, else the item's; empty when the master has none.
    std::string NameOf(const Line& line) const;

private:
    std::vector<Line> lines;
    std::map<std::int32_t, std::string> itemNames;
    std::map<std::int64_t, std::string> cardNames;
};

}  // namespace Brevant::Scenes::Events::Macaron
