#include "player/teams/Unit.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/text/Utf8.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/random/XORShiftRandom.h"
#include "foundation/text/T.h"
#include "player/DataManager.h"
#include "player/Members.h"
#include "player/PlayerRequests.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/MemberMstTableExtension.h"

namespace Brevant::App::ClientData {

namespace {
namespace TeamCards {

constexpr const char* SameCardBaseMessage = "Card_0024";
constexpr const char* PositionFullMessage = "CardTeamEdit_0004";

void playMiniMessage(const char* label) {
    // Without an installed handler the message is dropped silently.
    const auto& play = PlayerRequests::Current().playMiniMessage;
    if (play) {
        play(Solvane::Localize::T::Get()->GetString(label));
    }
}

// The first card with the id, or the list's end; a missing list has none.
UserCardList::iterator findCard(Unit::CardList& cards, std::int32_t userCardId) {
    // The list is dereferenced here, so callers first check that the position has one.
    return std::find_if(cards->begin(), cards->end(),
                        [userCardId](const auto& card) { return card && card->userCardId == userCardId; });
}

// The card id in slots 1 to 3, 0 for an empty slot; a card placed outside them counts for none. Kept on
// the stack, as the team editor compares every team at each change.
std::array<std::int32_t, Unit::CardSlotMax> cardIdsBySlot(const UserCardList& cards) {
    // Cards 50 in slot 1 and 70 in slot 3 give {50, 0, 70}, whatever their order in the list. If
    // two share a slot, the later one counts.
    std::array<std::int32_t, Unit::CardSlotMax> slots{};
    for (const auto& card : cards) {
        if (card && card->slotId >= 1 && card->slotId <= Unit::CardSlotMax) {
            slots[static_cast<std::size_t>(card->slotId - 1)] = card->userCardId;
        }
    }
    return slots;
}

// Text length in the units the name limit counts: characters past the basic plane count twice.
std::size_t nameUnits(const std::string& name) {
    std::size_t units = 0;
    for (char32_t codePoint : Engine::DecodeUtf8(name)) {
        // A letter followed by one emoji beyond 0xFFFF counts 1 + 2 = 3, the same as its length in
        // UTF-16.
        units += codePoint > 0xFFFF ? 2 : 1;
    }
    return units;
}

}  // namespace TeamCards
}  // namespace

using Core::Manager::DataManager;
using Extensions::ActionExtension;

Unit::Unit() : Id(-1), Name("DummyUnitData") {
    const std::int32_t made[][2] = {{10001101, 101}, {10001102, 102}, {10001103, 103}};
    for (std::size_t i = 0; i < Members.size(); ++i) {
        // The array holds only raw pointers; madeMembers_ is what keeps these members alive.
        madeMembers_.push_back(std::make_shared<Member>(made[i][0], made[i][1]));
        Members[i] = madeMembers_.back().get();
    }
}

Unit::Unit(const ServerTeamData& teamServerData, const ClientData::Members& members,
           const std::vector<UserCardDeckData>& userCardDeckList)
    : Id(teamServerData.teamNo), Name(teamServerData.teamName) {
    // The order here fixes the positions: centre at 0, then the two supports.
    Members = {members.FindById(teamServerData.centerId), members.FindById(teamServerData.support1Id),
               members.FindById(teamServerData.support2Id)};
    const UserCardList& owned = DataManager::Instance().UserCards;
    for (const UserCardDeckData& placement : userCardDeckList) {
        CardList* cards = cardsAt(placement.positionId);
        if (!cards) {
            continue;
        }
        for (const auto& card : owned) {
            if (card->userCardId == placement.userCardId) {
                // The slot belongs to the placement, not to the owned card: one card may sit in
                // slot 1 of this team and slot 3 of another. Writing it to a copy keeps the teams
                // and the owned list apart.
                auto copy = std::make_shared<UserCard>(*card);
                copy->slotId = placement.slotId;
                (*cards)->push_back(std::move(copy));
            }
        }
    }
}

Unit::Unit(const Unit& source)
    : Id(source.Id),
      Name(source.Name),
      Members(source.Members),
      LeaderUserCard(source.LeaderUserCard),
      Support1UserCard(source.Support1UserCard),
      Support2UserCard(source.Support2UserCard),
      madeMembers_(source.madeMembers_) {}

Member* Unit::Item(std::int32_t index) const {
    const std::int32_t team = static_cast<std::int32_t>(Members.size());
    if (index >= 0 && index < team) {
        return Members[static_cast<std::size_t>(index)];
    }
    // With a team of three, index 4 becomes reserve 1. This lookup does not draw, so it gives null
    // until a reserve has been set.
    const std::int32_t reserve = index - team;
    if (reserve >= 0 && reserve < static_cast<std::int32_t>(reserver_.size()) &&
        reserve < Define::GameDefine::ReserveMemberNum) {
        return reserver_[static_cast<std::size_t>(reserve)];
    }
    return nullptr;
}

std::shared_ptr<UserCard> Unit::getSpecialSkillCard() const {
    if (!LeaderUserCard) {
        return nullptr;
    }
    // Both conditions must hold for the same card: a special skill in another slot does not count.
    const auto found = std::find_if(LeaderUserCard->begin(), LeaderUserCard->end(), [](const auto& card) {
        return card->GetSpecialSkill().has_value() && card->slotId == SpecialSkillSlot;
    });
    return found == LeaderUserCard->end() ? nullptr : *found;
}

std::optional<SpecialSkill> Unit::GetSpesialSkillCard() const {
    const auto card = getSpecialSkillCard();
    return card ? card->GetSpecialSkill() : std::nullopt;
}

std::shared_ptr<UserCard> Unit::GetPersonalFitUserCard() const {
    auto card = getSpecialSkillCard();
    return card && card->IsPersonalFit(Leader()) ? card : nullptr;
}

// The given object itself is stored and its slot number overwritten, so pass a copy if the
// caller's card must keep its own slot.
void Unit::AddCard(const std::shared_ptr<UserCard>& card, std::int32_t positionNo,
                   const CardChangeCallBack& onChange) {
    CardList* cards = cardsAt(positionNo);
    if (cards && card) {
        // UpdateCard may have dropped the list, so it is started again here.
        if (!*cards) {
            *cards = UserCardList{};
        }
        // The duplicate check looks at the whole team and comes first, so a duplicate on a full
        // position gets the same-card message.
        if (card->cardMst && holdsCardBase(card->cardMst->cardBaseId)) {
            TeamCards::playMiniMessage(TeamCards::SameCardBaseMessage);
        } else if (static_cast<std::int32_t>((*cards)->size()) >= CardSlotMax) {
            TeamCards::playMiniMessage(TeamCards::PositionFullMessage);
        } else {
            // Fewer than three cards are held here, so a free slot exists: with slots 1 and 3
            // taken, the new card gets 2.
            for (std::int32_t slot = 1; slot <= CardSlotMax; ++slot) {
                const bool used = std::any_of((*cards)->begin(), (*cards)->end(),
                                              [slot](const auto& held) { return held->slotId == slot; });
                if (!used) {
                    card->slotId = slot;
                    break;
                }
            }
            (*cards)->push_back(card);
        }
    }
    // The filter is brought up to date before the callback, so a screen refreshed from it sees the
    // new cards.
    reportCards();
    ActionExtension::SafeCall(onChange);
}

// Matching goes by user card id, not by object, since the team may hold its own copy. Removing the
// last card leaves an empty list, not a missing one.
void Unit::RemoveCard(const UserCard& card, std::int32_t positionNo, const CardChangeCallBack& onChange) {
    CardList* cards = cardsAt(positionNo);
    if (cards && *cards) {
        const auto found = TeamCards::findCard(*cards, card.userCardId);
        if (found != (*cards)->end()) {
            (*cards)->erase(found);
        }
    }
    reportCards();
    ActionExtension::SafeCall(onChange);
}

// Unlike the other card edits, this neither reports to the sort filter nor takes a callback.
void Unit::UpdateCard(std::int32_t slotId, std::int32_t positionNo) {
    CardList* cards = cardsAt(positionNo);
    if (!cards || !*cards) {
        return;
    }
    std::erase_if(**cards, [slotId](const auto& card) { return card->slotId == slotId; });
    if ((*cards)->empty()) {
        // IsUserCardChanged tells a missing list from an empty one, so this reset shows up in
        // comparisons.
        cards->reset();
    }
}

// All three positions are searched, and the first match in each is erased.
void Unit::RemoveTargetIdCardExternal(std::int32_t userCardId) {
    for (CardList* cards : {&LeaderUserCard, &Support1UserCard, &Support2UserCard}) {
        if (*cards) {
            const auto found = TeamCards::findCard(*cards, userCardId);
            if (found != (*cards)->end()) {
                (*cards)->erase(found);
            }
        }
    }
    reportCards();
}

void Unit::ReplaceTargetIdCardExternal(std::int32_t userCardId, const std::shared_ptr<UserCard>& newData) {
    for (CardList* cards : {&LeaderUserCard, &Support1UserCard, &Support2UserCard}) {
        if (*cards && newData) {
            const auto found = TeamCards::findCard(*cards, userCardId);
            if (found != (*cards)->end()) {
                // The old card's slot has to be read before the assignment below lets go of that
                // card.
                newData->slotId = (*found)->slotId;
                *found = newData;
            }
        }
    }
    reportCards();
}

// Whole lists change places, missing ones included, and the cards keep their slot numbers. Members
// stay put; moving a member together with its cards takes Swap as well.
void Unit::SwapCard(std::uint32_t indexA, std::uint32_t indexB) {
    CardList* a = cardsAt(static_cast<std::int32_t>(indexA));
    CardList* b = cardsAt(static_cast<std::int32_t>(indexB));
    if (a && b) {
        std::swap(*a, *b);
    }
}

void Unit::Swap(std::uint32_t indexA, std::uint32_t indexB) {
    Debug::Assert(indexA < Members.size() && indexB < Members.size(), "不正な index");
    Debug::Assert(indexA != indexB, "同じ index");
    // The range is tested again, so a bad index changes nothing even if execution continues past
    // the assert.
    if (indexA < Members.size() && indexB < Members.size()) {
        std::swap(Members[indexA], Members[indexB]);
    }
}

// A null member empties the position. Nothing here checks whether the member already holds another
// position.
void Unit::ChangeMember(std::int32_t index, Member* member) {
    Debug::Assert(index >= 0 && index < static_cast<std::int32_t>(Members.size()), "不正な index");
    if (index >= 0 && index < static_cast<std::int32_t>(Members.size())) {
        Members[static_cast<std::size_t>(index)] = member;
    }
}

void Unit::RemoveMember(const Member& member) {
    for (Member*& held : Members) {
        if (held && held->MemberId() == member.MemberId()) {
            held = nullptr;
        }
    }
}

// Swaps in a new object for the same member id; positions holding other ids are left alone.
void Unit::UpdateMember(Member* member) {
    for (Member*& held : Members) {
        if (held && member && held->MemberId() == member->MemberId()) {
            held = member;
        }
    }
}

std::int32_t Unit::Index(std::int32_t memberId) const {
    for (std::size_t i = 0; i < Members.size(); ++i) {
        if (Members[i] && Members[i]->MemberId() == memberId) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

void Unit::SyncMembers() {
    const ClientData::Members& owned = DataManager::Instance().MemberList();
    for (Member*& held : Members) {
        if (held) {
            // The id is read through the old pointer, so the old member must still exist when this
            // runs.
            held = owned.FindById(held->MemberId());
        }
    }
}

const std::vector<Member*>& Unit::GetReserver() {
    // An empty reserve is the only sign that no draw was made, so a draw that yields nothing is
    // repeated on the next call.
    if (reserver_.empty()) {
        SetReserver();
    }
    return reserver_;
}

void Unit::SetReserver() {
    using Data::TypeMap::MasterData::MemberMasterTables;
    using Data::TypeMap::MasterData::MemberMstTableExtension;
    const ClientData::Members& owned = DataManager::Instance().MemberList();
    std::vector<MemberMstTableExtension::MemberRow> ownedRows;
    for (const auto& member : owned.List()) {
        ownedRows.push_back(member->GetMemberMD());
    }
    // Empty positions add no entry, so this may hold fewer than three rows.
    std::vector<MemberMstTableExtension::MemberRow> entry;
    for (const Member* member : Members) {
        if (member) {
            entry.push_back(member->GetMemberMD());
        }
    }
    const auto owns = [&owned](std::int32_t personalMstId) {
        return owned.HasMemberPersonalId(personalMstId);
    };
    const MemberMasterTables& tables = MemberMasterTables::Current();
    std::vector<MemberMstTableExtension::MemberRow> rows = MemberMstTableExtension::GetRandomMember(
        tables.members, tables.personals,
        Define::GameDefine::TeamMemberNum + Define::GameDefine::ReserveMemberNum, entry, ownedRows, owns,
        &Scenes::Puzzle::XORShiftRandom::GetRandom);
    // The result is taken to start with the team's own rows, which are dropped: with three entries
    // and six rows, the last three remain. The min keeps the erase within a shorter result. With
    // an empty position more than three rows can remain, and Item stops at the reserve limit.
    rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(std::min(entry.size(), rows.size())));
    reserveRows(rows);
}

// Makes no use of the generator, so restoring a recorded reserve does not shift later draws.
void Unit::SetReserver(const std::vector<std::int32_t>& memberMstIds) {
    using Data::TypeMap::MasterData::MemberMasterTables;
    using Data::TypeMap::MasterData::MemberMstTableExtension;
    std::vector<MemberMstTableExtension::MemberRow> rows;
    for (const std::int32_t id : memberMstIds) {
        rows.push_back(MemberMasterTables::Current().members.GetSingleData(id));
    }
    reserveRows(rows);
}

void Unit::reserveRows(const std::vector<std::shared_ptr<Data::TypeMap::MasterData::MemberMst>>& rows) {
    const ClientData::Members& owned = DataManager::Instance().MemberList();
    reserver_.clear();
    standIns_.clear();
    for (const auto& row : rows) {
        if (!row) {
            continue;
        }
        if (Member* mine = owned.FindById(row->memberMstId)) {
            // This is the shared owned member, so the reset is seen wherever else it is used.
            mine->ResetBonus();
            reserver_.push_back(mine);
        } else {
            standIns_.push_back(std::make_unique<Member>(row));
            reserver_.push_back(standIns_.back().get());
        }
    }
}

void Unit::ApplyCardBonus() {
    // The order must match Members, since one index walks both.
    const CardList* lists[] = {&LeaderUserCard, &Support1UserCard, &Support2UserCard};
    for (std::size_t i = 0; i < Members.size(); ++i) {
        Member* member = Members[i];
        if (!member) {
            continue;
        }
        // Starting from zero makes repeated calls give the same sum: scores of 100 and 50 give 150
        // each time. An owned member shared by several teams carries the bonus of the team applied
        // last.
        member->CardBonus = 0;
        if (*lists[i]) {
            for (const auto& card : **lists[i]) {
                member->CardBonus += card->CalcPersonalFitScore(member);
            }
        }
    }
}

Unit::ClientNameCheckResult Unit::CheckName(const std::string& name) {
    if (name.empty()) {
        return ClientNameCheckResult::LengthZero;
    }
    // A name exactly at the limit passes.
    if (TeamCards::nameUnits(name) > Define::GameDefine::UnitNameLengthMax) {
        return ClientNameCheckResult::LengthLong;
    }
    return ClientNameCheckResult::Ok;
}

bool Unit::IsUserCardChanged(const CardList& src, const CardList& dst) {
    if (!src || !dst) {
        return src.has_value() != dst.has_value();
    }
    // A copy that was not edited holds the very same card objects.
    if (std::equal(src->begin(), src->end(), dst->begin(), dst->end())) {
        return false;
    }
    // Different objects may still mean the same placement, so the ids are compared by slot: cards
    // listed in another order, or fresh copies, count as unchanged.
    return TeamCards::cardIdsBySlot(*src) != TeamCards::cardIdsBySlot(*dst);
}

// A null result means there is no such position; a valid pointer may still lead to a missing list,
// so callers test both.
Unit::CardList* Unit::cardsAt(std::int32_t positionNo) {
    switch (positionNo) {
        case IndexLeader:
            return &LeaderUserCard;
        case IndexSupport1:
            return &Support1UserCard;
        case IndexSupport2:
            return &Support2UserCard;
        default:
            return nullptr;
    }
}

// Searches all three positions, which is what limits a card base to one per team in AddCard. Cards
// without a master row match nothing.
bool Unit::holdsCardBase(std::int32_t cardBaseId) const {
    for (const CardList* cards : {&LeaderUserCard, &Support1UserCard, &Support2UserCard}) {
        if (*cards && std::any_of((*cards)->begin(), (*cards)->end(), [cardBaseId](const auto& held) {
                return held->cardMst && held->cardMst->cardBaseId == cardBaseId;
            })) {
            return true;
        }
    }
    return false;
}

// Lists are only added to the filter here; nothing is taken out of it for a card that has left the
// team.
void Unit::reportCards() const {
    auto& filter = DataManager::Instance().CurrentSortFilter();
    for (const CardList* cards : {&LeaderUserCard, &Support1UserCard, &Support2UserCard}) {
        if (*cards) {
            filter.AddUserCard(**cards);
        }
    }
}

}  // namespace Brevant::App::ClientData
