/*
 * Fills a card master row from given values instead of from the master tables, checking none of
 * them and stamping it with the current device time.
 */
#include "player/cards/UserCardMstDummy.h"

#include <utility>

namespace Brevant::App::ClientData {

// The clock is read once and updatedTime copies createdTime, so the two are equal. This relies on
// createdTime being declared before updatedTime, since members are initialised in declaration
// order.
UserCardMstDummy::UserCardMstDummy(std::int64_t cardMstId, std::int32_t cardBaseId, std::string cardName,
                                   std::int32_t cardType, std::int32_t categoryBig, std::int32_t categorySmall,
                                   std::int32_t cardPersonalId, std::int32_t rairity, std::int32_t maxRarity,
                                   std::int32_t score, std::int32_t price, std::int32_t passiveSkillMstId,
                                   std::int32_t specialSkillMstId)
    : cardMstId(cardMstId),
      cardBaseId(cardBaseId),
      cardName(std::move(cardName)),
      cardType(cardType),
      categoryBig(categoryBig),
      categorySmall(categorySmall),
      cardPersonalId(cardPersonalId),
      rairity(rairity),
      maxRarity(maxRarity),
      score(score),
      price(price),
      passiveSkillMstId(passiveSkillMstId),
      specialSkillMstId(specialSkillMstId),
      createdTime(Solvane::DateTime::Now()),
      updatedTime(createdTime) {}

}  // namespace Brevant::App::ClientData
