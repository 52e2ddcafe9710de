#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "player/cards/UserCard.h"
#include "services/card/CardMessages.h"

namespace Brevant::Scenes::Cards {

// What a strengthening answer did to the owned cards.
struct CardStrengthOutcome {
    std::shared_ptr<App::ClientData::UserCard> afterBaseCard;
    bool levelUp = false;
};

// A grown card's new record in place of its old one: last in the owned list and in every saved team,
// with the consumed cards gone from the list. Strengthening and evolution both end so.
void ReplaceGrownCard(std::int32_t userCardId, const std::vector<std::int32_t>& consumed,
                      const std::shared_ptr<App::ClientData::UserCard>& after);

// What an answer without its card record ends in: the logout notice.
void NotifyMissingCardRecord();

// Takes the server's values for the base card: its new record replaces the old one at the end of the
// owned list and in every saved team, and the materials leave the owned list. An answer without its card
// record changes nothing, logs a warning and runs onMissing (none then).
std::optional<CardStrengthOutcome> setAfterCardData(
    std::int32_t selectBaseId, const std::vector<std::int32_t>& selectMaterialId,
    const std::optional<Data::TypeMap::CardStrength::BaseCard>& baseCard,
    const std::function<void()>& onMissing = NotifyMissingCardRecord);

}  // namespace Brevant::Scenes::Cards
