/*
 * Keeps the strengthening choices as ids and derives the grid's state from them. The base id,
 * material ids and ticket count are the source; the flags and numbers in the entries are rebuilt
 * from them. filterForStrength works out which cards can be tapped, and makeMaterialCard renumbers
 * the materials and refreshes isAfterLevelMax through Preview. A method that changes a choice must
 * call whichever of the two depends on it, after the change. Cards are looked up by id in the
 * DataManager's owned list, not in the grid.
 */
#include "scenes/cards/strength/CardStrengthSelection.h"

#include <algorithm>

#include "player/DataManager.h"
#include "player/cards/CardUtil.h"

namespace Brevant::Scenes::Cards {

using App::ClientData::CardUtil;
using App::ClientData::UserCard;
using App::ClientData::UserCardList;

CardStrengthSelection::CardStrengthSelection(CardStrengthPreviewInput::RarityRows rarities,
                                             CardStrengthPreviewInput::ExperienceRows experiences,
                                             std::int32_t itemExp)
    : cardRarityMstList(std::move(rarities)), cardExperienceMstList(std::move(experiences)), strengthItemExp(itemExp) {}

std::unordered_set<std::int32_t> CardStrengthSelection::TeamCardIds() {
    std::unordered_set<std::int32_t> ids;
    for (const auto& card : CardUtil::GetDeckCardList()) {
        ids.insert(card->userCardId);
    }
    return ids;
}

void CardStrengthSelection::SetCards(UserCardList shown, std::unordered_set<std::int32_t> teamCards) {
    teamCardIds = std::move(teamCards);
    cardListData.clear();
    cardListData.reserve(shown.size());
    for (auto& card : shown) {
        Entry entry;
        // The id has to be read before the next line moves the card away. Marking the base from
        // selectBaseId lets the choice survive a new sort or filter.
        entry.isSelectBase = card->userCardId == selectBaseId;
        entry.card = std::move(card);
        cardListData.push_back(std::move(entry));
    }
    filterForStrength();
    makeMaterialCard();
}

std::shared_ptr<UserCard> CardStrengthSelection::find(std::int32_t userCardId) const {
    // selectBaseId is -1 while no base is chosen, so this covers that case without a search.
    if (userCardId < 0) {
        return nullptr;
    }
    return UserCard::getUserCardBycardId(Core::Manager::DataManager::Instance().UserCards, userCardId);
}

// The pointer goes into cardListData and is valid only until SetCards rebuilds that list. It is
// null for a card the grid doesn't show.
CardStrengthSelection::Entry* CardStrengthSelection::entryOf(std::int32_t userCardId) {
    const auto found = std::find_if(cardListData.begin(), cardListData.end(),
                                    [userCardId](const Entry& e) { return e.card->userCardId == userCardId; });
    return found != cardListData.end() ? &*found : nullptr;
}

// The cap by the rarity rows the page read once: a rebuild of thousands of cards asks no table, and a
// rarity without a row caps nothing, as the card's own cap reads 0 then.
bool CardStrengthSelection::isMaxLevel(const UserCard& card) const {
    const auto row = std::find_if(cardRarityMstList.begin(), cardRarityMstList.end(),
                                  [&card](const auto& r) { return r.cardRarityMstId == card.rare; });
    return card.level >= (row != cardRarityMstList.end() ? row->maxLevel : 0);
}

void CardStrengthSelection::filterForStrength() {
    for (Entry& entry : cardListData) {
        const std::int32_t id = entry.card->userCardId;
        const bool isBase = id == selectBaseId;
        entry.isTeam = teamCardIds.count(id) > 0;
        entry.isCanSelect = true;
        // While a base is being picked, cards at their cap are barred and team cards are allowed.
        // Once there is a base, the others can be tapped only on the card tab and only outside the
        // teams. The base itself stays selectable in both modes, because tapping it again is how
        // it is dropped.
        if (selectMode == SelectMode::Base) {
            entry.isCanSelect = isBase || !isMaxLevel(*entry.card);
        } else if (!isBase) {
            entry.isCanSelect = !entry.isTeam && strengthMode == StrengthMode::Card;
        }
    }
}

void CardStrengthSelection::makeMaterialCard() {
    for (Entry& entry : cardListData) {
        entry.SelectNo = 0;
    }
    for (std::size_t place = 0; place < selectMaterialId.size(); ++place) {
        // A material hidden by the filter has no entry but keeps its place: with 11, 22, 33 chosen
        // and 22 hidden, the other two show 1 and 3.
        if (Entry* entry = entryOf(selectMaterialId[place])) {
            entry->SelectNo = static_cast<std::int32_t>(place) + 1;
        }
    }
    const auto preview = Preview();
    // Without a base there is no preview, and the flag becomes false.
    isAfterLevelMax = preview && preview->isAfterLevelMax;
}

std::optional<CardStrengthAfterStatus> CardStrengthSelection::Preview() const {
    const auto base = find(selectBaseId);
    if (!base) {
        return std::nullopt;
    }
    CardStrengthPreviewInput input;
    input.baseLevel = base->level;
    input.baseExperience = base->experience;
    input.baseRarity = base->rare;
    // The growth rate is applied to this value, so the master row's score is preferred; the
    // record's own score stands in when there is no row.
    input.baseCardScore = base->cardMst ? base->cardMst->score : base->score;
    for (std::int32_t id : selectMaterialId) {
        // An id that is no longer owned adds no experience.
        if (const auto material = find(id)) {
            input.materialRarities.push_back(material->rare);
        }
    }
    input.useTicket = useTicket;
    input.strengthItemExp = strengthItemExp;
    input.rarities = &cardRarityMstList;
    input.experiences = &cardExperienceMstList;
    return getAfterStatus(input);
}

CardStrengthSelection::Tap CardStrengthSelection::OnClickCardList(std::int32_t userCardId) {
    const Entry* tapped = entryOf(userCardId);
    if (!tapped || !tapped->isCanSelect) {
        return Tap::Ignored;
    }
    // Must come before the material handling below, or the base could be added as its own
    // material.
    if (userCardId == selectBaseId) {
        OnClickBase();
        return Tap::BaseDropped;
    }
    if (selectBaseId < 0) {
        selectBaseId = userCardId;
        if (Entry* entry = entryOf(userCardId)) {
            entry->isSelectBase = true;
        }
        selectMode = SelectMode::Material;
        itemAreaCovered = false;
        useTicket = 0;
        plusStoppedAtCap = false;
        // Reads the base id and the mode, so both are set by now. Team cards and, on the ticket
        // tab, all cards but the base become untappable here.
        filterForStrength();
        makeMaterialCard();
        return Tap::BaseChosen;
    }
    const auto chosen = std::find(selectMaterialId.begin(), selectMaterialId.end(), userCardId);
    // Tested before the cap and the count, so a chosen material can be taken back even when no
    // more can be added.
    if (chosen != selectMaterialId.end()) {
        selectMaterialId.erase(chosen);
        makeMaterialCard();
        return Tap::MaterialRemoved;
    }
    const int count = static_cast<int>(selectMaterialId.size());
    // The material that reaches the cap is still accepted; the next one is refused. With six
    // chosen the answer is Full, at the cap or not.
    if (isAfterLevelMax && count < MATERIAL_MAX) {
        makeMaterialCard();
        return Tap::LevelCapReached;
    }
    if (count >= MATERIAL_MAX) {
        return Tap::Full;
    }
    selectMaterialId.push_back(userCardId);
    makeMaterialCard();
    return Tap::MaterialAdded;
}

bool CardStrengthSelection::OnClickCardMaterial(std::int32_t userCardId) {
    const auto chosen = std::find(selectMaterialId.begin(), selectMaterialId.end(), userCardId);
    if (chosen == selectMaterialId.end()) {
        return false;
    }
    selectMaterialId.erase(chosen);
    makeMaterialCard();
    return true;
}

void CardStrengthSelection::OnClickBase() {
    if (selectBaseId < 0) {
        return;
    }
    // The entry is found through selectBaseId, so its mark is cleared before the id is reset.
    if (Entry* entry = entryOf(selectBaseId)) {
        entry->isSelectBase = false;
    }
    selectBaseId = -1;
    selectMode = SelectMode::Base;
    filterForStrength();
    itemAreaCovered = true;
    useTicket = 0;
    plusStoppedAtCap = false;
    // Comes last so that the preview is recomputed with no base, which also clears
    // isAfterLevelMax.
    DeleteMaterialCard();
}

void CardStrengthSelection::DeleteMaterialCard() {
    selectMaterialId.clear();
    makeMaterialCard();
}

void CardStrengthSelection::OnClickChangeMaterialView(bool toCards) {
    // Each tab clears what was chosen on the other. The filter runs after the branches because it
    // reads the new strengthMode.
    if (toCards) {
        useTicket = 0;
        plusStoppedAtCap = false;
        itemAreaCovered = true;
        strengthMode = StrengthMode::Card;
        makeMaterialCard();
    } else {
        DeleteMaterialCard();
        itemAreaCovered = selectBaseId < 0;
        strengthMode = StrengthMode::Item;
    }
    filterForStrength();
}

void CardStrengthSelection::SetHaveTicket(std::int32_t have) {
    haveTicket = std::max(have, 0);
    // Lowers a choice the new stock no longer covers: 8 chosen with 5 left becomes 5.
    useTicket = std::min(useTicket, haveTicket);
    plusStoppedAtCap = false;
}

bool CardStrengthSelection::OnClickPlus() {
    if (!IsPlusInteractable()) {
        return false;
    }
    ++useTicket;
    makeMaterialCard();
    // The ticket that reaches the cap still counts. The flag then blocks further plus steps until
    // a minus or a reset clears it, even with tickets left.
    plusStoppedAtCap = isAfterLevelMax;
    return true;
}

bool CardStrengthSelection::OnClickMinus() {
    if (!IsMinusInteractable()) {
        return false;
    }
    --useTicket;
    plusStoppedAtCap = false;
    makeMaterialCard();
    return true;
}

bool CardStrengthSelection::IsStrengthInteractable() const {
    return selectBaseId >= 0 && (!selectMaterialId.empty() || useTicket > 0);
}

// Only the current tab's choice is looked at. Card data relies on the default isCard = true, and
// isExpMax is filled for tickets alone.
std::optional<CardStrengthSelection::ConfirmData> CardStrengthSelection::BuildConfirmData(
    const std::string& ticketName) const {
    if (selectBaseId < 0) {
        return std::nullopt;
    }
    ConfirmData data;
    if (strengthMode == StrengthMode::Item) {
        if (useTicket <= 0) {
            return std::nullopt;
        }
        data.isCard = false;
        data.SelectNum = useTicket;
        data.isExpMax = isAfterLevelMax;
        data.ItemName = ticketName;
        return data;
    }
    if (selectMaterialId.empty()) {
        return std::nullopt;
    }
    data.SelectNum = static_cast<std::int32_t>(selectMaterialId.size());
    data.isRare = CardUtil::HasTargetRarity(selectMaterialId, 3);
    data.isStrength = CardUtil::HasEnhanced(selectMaterialId);
    return data;
}

// selectBaseId is left alone, and Preview finds the base by that id in the owned list, so the new
// record should be there before this call. SetCards runs last because it derives entries and
// preview from the fields reset here.
void CardStrengthSelection::AfterStrengthened(UserCardList shown, std::unordered_set<std::int32_t> teamCards) {
    selectMode = SelectMode::Material;
    selectMaterialId.clear();
    useTicket = 0;
    plusStoppedAtCap = false;
    SetCards(std::move(shown), std::move(teamCards));
}

}  // namespace Brevant::Scenes::Cards
