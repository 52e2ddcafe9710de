/*
 * Answers questions about owned cards, the box size and the teams' cards from the data in
 * DataManager and the master configuration. Lists of chosen ids are first resolved to owned cards
 * and then tested, so unknown ids drop out and an empty choice answers false. No answer is kept
 * between calls, so each reflects the data of that moment.
 */
#include "player/cards/CardUtil.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/WholeNumber.h"
#include "player/DataManager.h"
#include "player/cards/CardLevelProgress.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::App::ClientData {

namespace {
namespace CardBox {

// A missing row and a value that does not parse both give 0, so callers cannot tell them from a
// configured 0.
std::int32_t configured(std::string_view name) {
    const auto row = Data::TypeMap::MasterData::BrevantConfigMstExtension::GetByName(
        Data::TypeMap::MasterData::MemberMasterTables::Current().configs, name);
    return row ? Engine::WholeNumber<std::int32_t>(row->configData).value_or(0) : 0;
}

// The owned cards the ids name, skipping ids of cards not owned.
UserCardList ownedOf(const std::vector<std::int32_t>& userCardIds) {
    UserCardList found;
    for (std::int32_t id : userCardIds) {
        if (auto card = UserCard::getUserCardBycardId(Core::Manager::DataManager::Instance().UserCards, id)) {
            found.push_back(std::move(card));
        }
    }
    return found;
}

}  // namespace CardBox
}  // namespace

std::int32_t CardUtil::GetUserCardLimit() {
    return CardBox::configured("maxValue_UserCard") +
           Core::Manager::DataManager::Instance().User().CardRefill;
}

bool CardUtil::isCardRefillMax() {
    // Compares the extended box size, not the number of owned cards, with the configured ceiling;
    // reaching it exactly counts as the maximum.
    return GetUserCardLimit() >= CardBox::configured("maxValue_UserCardRefillLimit");
}

bool CardUtil::IsMaxLevel(std::int32_t userCardId) {
    const auto card =
        UserCard::getUserCardBycardId(Core::Manager::DataManager::Instance().UserCards, userCardId);
    // The null test comes first, so an unowned id gives false; a level above the cap counts as the
    // maximum too.
    return card && card->level >= CardLevelProgress::LevelCap(card->rare);
}

bool CardUtil::HasTargetRarity(const std::vector<std::int32_t>& selectMaterialIdList,
                               std::int32_t targetRarity) {
    const UserCardList chosen = CardBox::ownedOf(selectMaterialIdList);
    // The target is a minimum, not an exact match: with a target of 4, a chosen card of rarity 5
    // counts.
    return std::any_of(chosen.begin(), chosen.end(),
                       [targetRarity](const auto& card) { return card->rare >= targetRarity; });
}

bool CardUtil::HasEnhanced(const std::vector<std::int32_t>& selectMaterialIdList) {
    const UserCardList chosen = CardBox::ownedOf(selectMaterialIdList);
    return std::any_of(chosen.begin(), chosen.end(),
                       [](const auto& card) { return card->level > 1 || card->experience >= 1; });
}

UserCardList CardUtil::GetDeckCardList() {
    UserCardList cards;
    const auto& units = Core::Manager::DataManager::Instance().Units;
    for (const Unit& unit : *units.Contents) {
        for (const Unit::CardList* list :
             {&unit.LeaderUserCard, &unit.Support1UserCard, &unit.Support2UserCard}) {
            // A team position without a card list is null and is skipped.
            if (*list) {
                cards.insert(cards.end(), (*list)->begin(), (*list)->end());
            }
        }
    }
    return cards;
}

bool CardUtil::IsDeckCard(const UserCardList& deckCardList, std::int32_t userCardId) {
    return UserCard::getUserCardBycardId(deckCardList, userCardId) != nullptr;
}

}  // namespace Brevant::App::ClientData
