/*
 * Writes the values of a strengthening answer into the player's data held by the shared
 * DataManager. setAfterCardData copies the owned record, fills the copy with the answered values
 * and hands it to ReplaceGrownCard, which swaps the records. The old record is never edited, so
 * the two can still be compared afterwards.
 */
#include "scenes/cards/strength/CardStrengthAnswer.h"

#include <algorithm>

#include "foundation/log/Debug.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"

namespace Brevant::Scenes::Cards {

using App::ClientData::UserCard;

void NotifyMissingCardRecord() { Core::Manager::NetworkManager::NotifyLogout(nullptr); }

void ReplaceGrownCard(std::int32_t userCardId, const std::vector<std::int32_t>& consumed,
                      const std::shared_ptr<UserCard>& after) {
    auto& data = Core::Manager::DataManager::Instance();
    auto& cards = data.UserCards;
    // The old record goes out in the same pass as the consumed cards, so the list doesn't keep
    // both of them. With 5, 7, 9 owned, 5 grown and 7 consumed, the result is 9, 5.
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [&consumed, userCardId](const auto& card) {
                                   return card->userCardId == userCardId ||
                                          std::find(consumed.begin(), consumed.end(), card->userCardId) !=
                                              consumed.end();
                               }),
                cards.end());
    cards.push_back(after);
    data.ReplaceCardAllUnits(userCardId, after);
}

std::optional<CardStrengthOutcome> setAfterCardData(
    std::int32_t selectBaseId, const std::vector<std::int32_t>& selectMaterialId,
    const std::optional<Data::TypeMap::CardStrength::BaseCard>& baseCard, const std::function<void()>& onMissing) {
    auto& data = Core::Manager::DataManager::Instance();
    const auto before = UserCard::getUserCardBycardId(data.UserCards, selectBaseId);
    if (!baseCard || !before) {
        Debug::LogWarning(!baseCard ? "戻り値 baseCardが null" : "強化したカードが手持ちにありません");
        if (onMissing) {
            onMissing();
        }
        return std::nullopt;
    }
    auto after = std::make_shared<UserCard>(*before);
    after->experience = baseCard->afterExperience;
    after->level = baseCard->afterLevel;
    after->score = baseCard->afterScore;
    // Takes the level assigned above, so it has to come after it.
    after->setProgress(after->level);
    ReplaceGrownCard(selectBaseId, selectMaterialId, after);
    // Only the copy was changed, so before still has the old level: 4 to 5 gives true, 5 to 5
    // false.
    return CardStrengthOutcome{after, before->level < after->level};
}

}  // namespace Brevant::Scenes::Cards
