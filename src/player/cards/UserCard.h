#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "player/skills/SpecialSkill.h"
#include "services/card/CardDataRecord.h"
#include "storage/master/CardMasters.h"

namespace Brevant::App::ClientData {

class Member;

// One card the player owns, as the card screens and the teams read it. A team keeps copies of its
// cards, so a copy starts outside any slot.
class UserCard {
public:
    using Record = Data::Record::Card::CardDataRecord;
    using CardRow = Data::TypeMap::MasterData::CardMst;
    using SpecialSkillRow = Data::TypeMap::MasterData::CardSpecialSkillMst;
    using PassiveSkillRow = Data::TypeMap::MasterData::CardPassiveSkillMst;
    using PersonalRows = Data::TypeMap::MasterData::CardPersonalMstTable::List;

    // Throws MissingCardMasterError when the card master has no row for the record's card.
    explicit UserCard(const Record& temp);
    // The master rows, cap and progress are looked up again; the slot is not carried over.
    UserCard(const UserCard& temp);
    UserCard& operator=(const UserCard&) = delete;

    // 1 at the level cap; 0 when the experience table has no positive row for the level.
    void setProgress(std::int32_t atLevel);
    // Built at the card's rarity: the server's special-skill level does not count here.
    std::optional<SpecialSkill> GetSpecialSkill() const;
    bool IsPersonalFit(const Member* data) const;
    bool IsSSkillAndPersonalFit(const Member* data) const;
    // The score a fitting card counts toward its member's card bonus.
    double CalcPersonalFitScore(const Member* data) const;
    bool FitsPersonal(std::int32_t personalId) const;

    // The first card with the id, or none.
    static std::shared_ptr<UserCard> getUserCardBycardId(const std::vector<std::shared_ptr<UserCard>>& cards,
                                                         std::int32_t userCardId);
    static bool isEqualUserCard(const UserCard& src, const UserCard& dst) {
        return src.slotId == dst.slotId && src.userCardId == dst.userCardId;
    }

    std::int32_t userCardId = 0;
    std::int64_t cardMstId = 0;
    std::int32_t slotId = 0;
    std::int32_t score = 0;
    std::int32_t level = 0;
    std::int32_t levelMax = 0;
    std::int32_t experience = 0;
    std::int32_t passiveSkillLevel = 0;
    std::int32_t specialSkillLevel = 0;
    std::int32_t skillExperience = 0;
    std::int32_t protectedFlag = 0;
    std::int32_t rare = 0;
    float expProgress = 0;
    bool IsCanSelect = true;
    bool IsDeckSet = false;
    std::shared_ptr<CardRow> cardMst;
    std::shared_ptr<SpecialSkillRow> cardSpecialSkillMst;
    std::shared_ptr<PassiveSkillRow> cardPassiveSkillMst;
    PersonalRows cardPersonalList;

private:
    static Record valuesOf(const UserCard& card);
    // The master rows, rarity, cap and progress follow from cardMstId and the level values.
    void lookUpRows();
};

// The card lists share their cards: a sorted or marked list holds the very cards of the owned list.
using UserCardList = std::vector<std::shared_ptr<UserCard>>;

}  // namespace Brevant::App::ClientData
