/*
 * Keeps the cards picked for sale apart from the cards the grid currently shows. The pick list
 * holds the choice and its order; the numbers on the grid's entries are derived from it, and
 * renumber has to run after a change to either list. The confirmation's data is worked out from
 * the picks without changing them. ApplyCardSale is separate from the class and works on the
 * player's own data once a sale is done.
 */
#include "scenes/cards/sell/CardSellPicks.h"

#include <algorithm>
#include <array>

#include "engine/core/WholeNumber.h"
#include "player/DataManager.h"
#include "player/cards/CardUtil.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::Scenes::Cards {

using App::ClientData::CardUtil;
using App::ClientData::UserCardList;

std::optional<std::int64_t> CardSellPicks::ConfiguredMedalCap() {
    const auto row = Data::TypeMap::MasterData::BrevantConfigMstExtension::GetByName(
        Data::TypeMap::MasterData::MemberMasterTables::Current().configs, "maxValue_Medal");
    return row ? Engine::WholeNumber<std::int64_t>(row->configData) : std::nullopt;
}

// Rarities start at 1 and the table at 0, so rarity 1 reads the first entry, 1 medal, and rarity 7
// the last, 100. The range is tested before the cast, which would turn rarity 0 into a huge index.
std::int32_t CardSellPicks::MedalOf(std::int32_t rarity) {
    static constexpr std::array<std::int32_t, 7> medals{1, 2, 5, 10, 30, 50, 100};
    return rarity >= 1 && rarity <= static_cast<std::int32_t>(medals.size()) ? medals[static_cast<std::size_t>(rarity - 1)]
                                                                              : 0;
}

// Replaces the shown entries but leaves the picks alone; renumber then puts the numbers back on
// those picks that are among the new cards. The team flags are written on the card as well as on
// the entry.
void CardSellPicks::SetCards(UserCardList shown, const std::unordered_set<std::int32_t>& teamCards) {
    listCardData.clear();
    listCardData.reserve(shown.size());
    for (auto& card : shown) {
        const bool inTeam = teamCards.count(card->userCardId) > 0;
        card->IsDeckSet = inTeam;
        card->IsCanSelect = !inTeam;
        Entry entry;
        entry.isCanSelect = !inTeam;
        // The pointer is moved away last, because the flags above are written through it.
        entry.card = std::move(card);
        listCardData.push_back(std::move(entry));
    }
    renumber();
}

// Clears every number and then sets them from the pick order. A pick that the filter hides keeps
// its place in the count: with three picks and the second hidden, the grid shows 1 and 3.
void CardSellPicks::renumber() {
    for (Entry& entry : listCardData) {
        entry.SelectNo = 0;
    }
    for (std::size_t i = 0; i < selectSellCard.size(); ++i) {
        const std::int32_t id = selectSellCard[i]->userCardId;
        const auto found = std::find_if(listCardData.begin(), listCardData.end(),
                                        [id](const Entry& e) { return e.card->userCardId == id; });
        if (found != listCardData.end()) {
            found->SelectNo = static_cast<std::int32_t>(i) + 1;
        }
    }
}

// Only a shown card can be clicked; an id outside the grid is answered like a team card. A picked
// card is handled before the limit is tested, so with ten picks a click can still take one back.
// Taking away the first of three turns numbers 2 and 3 into 1 and 2.
CardSellPicks::Pick CardSellPicks::OnClickCard(std::int32_t userCardId) {
    const auto entry = std::find_if(listCardData.begin(), listCardData.end(),
                                    [userCardId](const Entry& e) { return e.card->userCardId == userCardId; });
    if (entry == listCardData.end() || !entry->isCanSelect) {
        return Pick::NotSelectable;
    }
    if (entry->isSelect()) {
        const auto picked = std::find_if(selectSellCard.begin(), selectSellCard.end(),
                                         [userCardId](const auto& card) { return card->userCardId == userCardId; });
        if (picked != selectSellCard.end()) {
            selectSellCard.erase(picked);
        }
        renumber();
        return Pick::Removed;
    }
    if (static_cast<int>(selectSellCard.size()) >= SELECT_MAX) {
        return Pick::TooMany;
    }
    selectSellCard.push_back(entry->card);
    renumber();
    return Pick::Added;
}

std::int64_t CardSellPicks::getSellMedalValue() const {
    std::int64_t sum = 0;
    for (const auto& card : selectSellCard) {
        sum += MedalOf(card->rare);
    }
    return sum;
}

std::vector<std::int32_t> CardSellPicks::TargetIds() const {
    std::vector<std::int32_t> ids;
    ids.reserve(selectSellCard.size());
    for (const auto& card : selectSellCard) {
        ids.push_back(card->userCardId);
    }
    return ids;
}

// Both refusals return none, and refusedOverCap tells them apart: it stays false when nothing is
// picked.
std::optional<CardSellPicks::ConfirmData> CardSellPicks::BuildConfirmData(std::uint64_t medal, std::int64_t medalCap,
                                                                          bool& refusedOverCap) const {
    refusedOverCap = false;
    if (selectSellCard.empty()) {
        return std::nullopt;
    }
    const std::vector<std::int32_t> ids = TargetIds();
    ConfirmData data;
    data.SelectNum = static_cast<std::int32_t>(ids.size());
    data.isRare = CardUtil::HasTargetRarity(ids, 3);
    data.isStrength = CardUtil::HasEnhanced(ids);
    data.MedalBefore = medal;
    data.MedalAfter = medal + static_cast<std::uint64_t>(getSellMedalValue());
    // A negative cap counts as 0, since the cast alone would make it an enormous one that refuses
    // nothing.
    const std::uint64_t cap = medalCap < 0 ? 0 : static_cast<std::uint64_t>(medalCap);
    // Reaching the cap exactly is allowed: with a cap of 1000 and a balance of 950, picks worth 50
    // pass and picks worth 51 are refused.
    if (data.MedalBefore > cap || data.MedalAfter > cap) {
        refusedOverCap = true;
        return std::nullopt;
    }
    return data;
}

// Removes the owned cards whose ids are listed, keeping the order of the rest; an id that is not
// owned has no effect. The proceeds are added to the balance held at this moment, not to the one
// in the confirmation's data.
void ApplyCardSale(const std::vector<std::int32_t>& targetIdList, std::int32_t proceeds) {
    auto& data = Core::Manager::DataManager::Instance();
    auto& cards = data.UserCards;
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [&targetIdList](const auto& card) {
                                   return std::find(targetIdList.begin(), targetIdList.end(), card->userCardId) !=
                                          targetIdList.end();
                               }),
                cards.end());
    const std::uint64_t medal = data.User().Medal;
    // Negative proceeds count as 0, because the unsigned cast would otherwise wrap them.
    data.User().UpdateMedal(medal + static_cast<std::uint64_t>(std::max(proceeds, 0)));
}

}  // namespace Brevant::Scenes::Cards
