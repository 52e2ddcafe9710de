#pragma once

#include <cstdint>
#include <vector>

#include "player/cards/UserCard.h"

namespace Brevant::App::ClientData {

// What the card screens ask of the owned cards, the card box and the teams' cards. Ids that name no
// owned card count as no card.
class CardUtil {
public:
    // The configured box size plus the extensions the player bought; a configuration that is not a
    // decimal number counts 0.
    static std::int32_t GetUserCardLimit();
    static bool isCardRefillMax();
    static bool IsMaxLevel(std::int32_t userCardId);
    static bool HasTargetRarity(const std::vector<std::int32_t>& selectMaterialIdList,
                                std::int32_t targetRarity);
    // Whether any chosen card has been levelled or has gained experience.
    static bool HasEnhanced(const std::vector<std::int32_t>& selectMaterialIdList);
    // Team by team, each team's leader, first-support and second-support cards; a card placed in several
    // teams is listed once per team.
    static UserCardList GetDeckCardList();
    static bool IsDeckCard(const UserCardList& deckCardList, std::int32_t userCardId);
};

}  // namespace Brevant::App::ClientData
