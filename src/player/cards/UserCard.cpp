/*
 * Turns a card record into an owned card joined with its master rows. The constructor copies the
 * record's values first, and lookUpRows then derives the rarity, level cap, progress, skill rows
 * and personal rows. Copies take the same path, so they are looked up afresh in the tables current
 * at that time. The personal fit tests build on one another and decide whether the score bonus
 * applies.
 */
#include "player/cards/UserCard.h"

#include <algorithm>
#include <cmath>

#include "foundation/log/Debug.h"
#include "player/Member.h"
#include "player/cards/CardLevelProgress.h"
#include "player/cards/MissingCardMasterError.h"
#include "storage/master/CardMasterTables.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::CardMasterTables;
using Data::TypeMap::MasterData::CardPersonalMst;

UserCard::UserCard(const Record& temp)
    : userCardId(temp.userCardId),
      cardMstId(temp.cardMstId),
      score(temp.score),
      level(temp.level),
      experience(temp.experience),
      passiveSkillLevel(temp.passiveSkillLevel),
      specialSkillLevel(temp.specialSkillLevel),
      skillExperience(temp.skillExperience),
      protectedFlag(temp.protectedFlag) {
    lookUpRows();
}

// Delegates through a record, so copying a card does table lookups and can throw
// MissingCardMasterError just as the first construction can.
UserCard::UserCard(const UserCard& temp) : UserCard(valuesOf(temp)) {}

// A value added to the record constructor must be added here too, or copies would silently hold
// the record's default.
UserCard::Record UserCard::valuesOf(const UserCard& card) {
    Record values;
    values.userCardId = card.userCardId;
    values.cardMstId = card.cardMstId;
    values.score = card.score;
    values.level = card.level;
    values.experience = card.experience;
    values.passiveSkillLevel = card.passiveSkillLevel;
    values.specialSkillLevel = card.specialSkillLevel;
    values.skillExperience = card.skillExperience;
    values.protectedFlag = card.protectedFlag;
    return values;
}

void UserCard::lookUpRows() {
    const CardMasterTables& tables = CardMasterTables::Current();
    cardMst = tables.cards.GetSingleData(cardMstId);
    // Without a master row there is no rarity or cap to derive, so construction fails and no
    // half-filled card exists.
    if (!cardMst) {
        Debug::LogError("マスターが存在しないデータがあります");
        throw MissingCardMasterError();
    }
    cardSpecialSkillMst = tables.specialSkills.GetSingleData(cardMst->specialSkillMstId);
    cardPassiveSkillMst = tables.passiveSkills.GetSingleData(cardMst->passiveSkillMstId);
    const std::int32_t personalId = cardMst->cardPersonalId;
    cardPersonalList = tables.personals.GetData(
        [personalId](const CardPersonalMst& row) { return row.cardPersonalId == personalId; });
    rare = cardMst->rarity;
    // The cap needs rare, and setProgress needs levelMax, so the order matters.
    levelMax = CardLevelProgress::LevelCap(rare);
    setProgress(level);
}

void UserCard::setProgress(std::int32_t atLevel) {
    expProgress = CardLevelProgress::Progress(atLevel, levelMax, experience);
}

std::optional<SpecialSkill> UserCard::GetSpecialSkill() const {
    if (!cardSpecialSkillMst) {
        return std::nullopt;
    }
    return SpecialSkill(cardSpecialSkillMst->cardSpecialSkillMstId, rare, 0);
}

bool UserCard::FitsPersonal(std::int32_t personalId) const {
    return std::any_of(cardPersonalList.begin(), cardPersonalList.end(),
                       [personalId](const auto& row) { return row->personalMstId == personalId; });
}

bool UserCard::IsPersonalFit(const Member* data) const {
    return data != nullptr && FitsPersonal(data->PersonalId());
}

bool UserCard::IsSSkillAndPersonalFit(const Member* data) const {
    return data != nullptr && cardSpecialSkillMst != nullptr && IsPersonalFit(data);
}

// Single precision before truncation, as the server computes the bonus.
double UserCard::CalcPersonalFitScore(const Member* data) const {
    if (!IsPersonalFit(data)) {
        return static_cast<double>(score);
    }
    // A score of 1003 becomes about 1203.6 and is cut to 1203.
    const float boosted = static_cast<float>(score) * 1.2f;
    return std::trunc(static_cast<double>(boosted));
}

// Matches the owned card's id, not its master id, and returns the list's own shared card, so
// changes through it show in the list. The list must hold no null entries.
std::shared_ptr<UserCard> UserCard::getUserCardBycardId(const UserCardList& cards, std::int32_t userCardId) {
    const auto found = std::find_if(cards.begin(), cards.end(), [userCardId](const auto& card) {
        return card->userCardId == userCardId;
    });
    return found != cards.end() ? *found : nullptr;
}

}  // namespace Brevant::App::ClientData
