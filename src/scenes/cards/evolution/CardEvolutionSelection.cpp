/*
 * Holds the two-step pick of a base card and a material, and applies the evolution answer to the
 * player's cards. Each accepted tap changes the pick ids, then rebuilds the whole entry list from
 * the shown cards, so an entry's flags follow from the ids and are not edited in place. The free
 * functions at the end use none of the page's state: they get both ids as arguments and work on
 * the owned cards in DataManager.
 */
#include "scenes/cards/evolution/CardEvolutionSelection.h"

#include <algorithm>

#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "player/cards/CardLevelProgress.h"
#include "player/cards/MissingCardMasterError.h"
#include "scenes/cards/strength/CardStrengthAnswer.h"

namespace Brevant::Scenes::Cards {

using App::ClientData::UserCard;
using App::ClientData::UserCardList;

// The picks are not touched here, so a grid in a new order keeps its base and material marks.
void CardEvolutionSelection::SetCards(UserCardList shown, std::unordered_set<std::int32_t> teamCards) {
    allShown = std::move(shown);
    teamCardIds = std::move(teamCards);
    filterForEvolution();
}

// The pointer leads into cardListData and is good only until the next filterForEvolution, which
// clears that vector.
CardEvolutionSelection::Entry* CardEvolutionSelection::entryOf(std::int32_t userCardId) {
    const auto found = std::find_if(cardListData.begin(), cardListData.end(),
                                    [userCardId](const Entry& e) { return e.card->userCardId == userCardId; });
    return found != cardListData.end() ? &*found : nullptr;
}

void CardEvolutionSelection::filterForEvolution() {
    cardListData.clear();
    for (const auto& card : allShown) {
        Entry entry;
        entry.card = card;
        const std::int32_t id = card->userCardId;
        entry.isSelectBase = id == selectBaseId;
        entry.isSelectMaterial = id == selectMaterialId;
        entry.isTeam = teamCardIds.count(id) > 0;
        if (selectMode == SelectMode::Base) {
            // In base mode a card at its top rarity stays in the list but can't be picked: rare 5
            // with maxRarity 5 gives false.
            entry.isCanSelect = !(card->cardMst && card->rare == card->cardMst->maxRarity);
        } else {
            // In material mode only copies of the base card's row are left, the base itself among
            // them.
            if (card->cardMstId != baseCardMstId) {
                continue;
            }
            // A card in a team can't serve as the material. The base stays tappable even when it
            // is in a team, so that a second tap can release it.
            entry.isCanSelect = entry.isSelectBase || !entry.isTeam;
        }
        cardListData.push_back(std::move(entry));
    }
}

std::optional<CardEvolutionSelection::Tap> CardEvolutionSelection::OnClickCardList(std::int32_t userCardId) {
    const Entry* entry = entryOf(userCardId);
    if (!entry || !(entry->isCanSelect || entry->isSelectBase || entry->isSelectMaterial)) {
        return std::nullopt;
    }
    if (selectBaseId < 0) {
        selectBaseId = userCardId;
        // Must be read before filterForEvolution, which destroys the entry. With cards 10 and 11
        // of row 500 and card 12 of row 600, tapping 10 leaves 10 and 11 in the grid.
        baseCardMstId = entry->card->cardMstId;
        selectMode = SelectMode::Material;
        filterForEvolution();
        return Tap::BaseChosen;
    }
    if (userCardId == selectBaseId) {
        OnClickCardBase();
        return Tap::BaseReleased;
    }
    if (userCardId == selectMaterialId) {
        OnClickCardMaterial();
        return Tap::MaterialReleased;
    }
    // Another copy tapped while a material is picked takes its place directly, with no release in
    // between.
    selectMaterialId = userCardId;
    filterForEvolution();
    return Tap::MaterialChosen;
}

void CardEvolutionSelection::OnClickCardBase() {
    if (selectBaseId < 0) {
        return;
    }
    selectBaseId = -1;
    // The material was chosen as a copy of this base, so it can't outlive it.
    selectMaterialId = -1;
    baseCardMstId = 0;
    selectMode = SelectMode::Base;
    filterForEvolution();
}

void CardEvolutionSelection::OnClickCardMaterial() {
    if (selectMaterialId < 0) {
        return;
    }
    selectMaterialId = -1;
    filterForEvolution();
}

std::shared_ptr<UserCard> onConnectionSuccess(std::int32_t selectBaseId, std::int32_t selectMaterialId,
                                              const Data::TypeMap::CardEvolution::CardEvolutionDataRes& res) {
    return onConnectionSuccess(selectBaseId, selectMaterialId, res, NotifyMissingCardRecord);
}

std::shared_ptr<UserCard> onConnectionSuccess(std::int32_t selectBaseId, std::int32_t selectMaterialId,
                                              const Data::TypeMap::CardEvolution::CardEvolutionDataRes& res,
                                              const std::function<void()>& onMissing) {
    auto& data = Core::Manager::DataManager::Instance();
    // The answer's values lack the card's own id and protected flag, so both are carried over from
    // the owned card.
    const auto before = UserCard::getUserCardBycardId(data.UserCards, selectBaseId);
    const auto& evolved = res.evolve.evolved;
    std::shared_ptr<UserCard> after;
    if (evolved && before) {
        UserCard::Record values;
        values.userCardId = before->userCardId;
        values.cardMstId = evolved->cardMstId;
        values.score = evolved->afterScore;
        values.level = evolved->level;
        values.experience = evolved->experience;
        values.passiveSkillLevel = evolved->passiveSkillLevel;
        values.specialSkillLevel = evolved->specialSkillLevel;
        values.skillExperience = evolved->skillExperience;
        values.protectedFlag = before->protectedFlag;
        // Building the record throws when its card row is missing. Caught here, that ends in the
        // same failure path as a missing answer, before the owned list is changed.
        try {
            after = std::make_shared<UserCard>(values);
        } catch (const App::ClientData::MissingCardMasterError&) {
            after = nullptr;
        }
    }
    if (!after) {
        Debug::LogWarning(!evolved ? "戻り値 evolvedが null" : "進化後のカードが作れません");
        if (onMissing) {
            onMissing();
        }
        return nullptr;
    }
    after->rare = evolved->afterRarity;
    // The cap is derived from the rarity, so the answer's rarity has to be set first.
    after->levelMax = App::ClientData::CardLevelProgress::LevelCap(after->rare);
    after->setProgress(after->level);
    ReplaceGrownCard(selectBaseId, {selectMaterialId}, after);
    return after;
}

}  // namespace Brevant::Scenes::Cards
