#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/Member.h"
#include "player/cards/UserCard.h"
#include "player/skills/SpecialSkill.h"
#include "services/team/ServerMemberData.h"
#include "services/team/UserCardDeckData.h"

namespace Brevant::App::ClientData {

class Members;

// One saved team: three members, up to three cards on each of them, and the reserve members a play
// draws for the other three piece kinds. The members are the owned ones, shared with the member list
// (a team is rebuilt or synced when that list is replaced); the cards are the team's own copies.
class Unit {
public:
    using ServerTeamData = Data::TypeMap::Member::ServerTeamData;
    using UserCardDeckData = Data::Record::Card::UserCardDeckData;
    // None is a position without a card list, which differs from an empty one when teams are compared.
    using CardList = std::optional<UserCardList>;
    using CardChangeCallBack = std::function<void()>;

    enum class ClientNameCheckResult : std::int32_t { Ok = 0, LengthZero = 1, LengthLong = 2 };

    static constexpr std::int32_t IndexLeader = 0;
    static constexpr std::int32_t IndexSupport1 = 1;
    static constexpr std::int32_t IndexSupport2 = 2;
    static constexpr std::int32_t IndexHelper = 3;
    static constexpr std::int32_t SpecialSkillSlot = 1;
    static constexpr std::int32_t CardSlotMax = 3;

    // The made-up team of plays started without one.
    Unit();
    // Team members not owned leave their position empty; placements of cards not owned add nothing.
    Unit(const ServerTeamData& teamServerData, const ClientData::Members& members,
         const std::vector<UserCardDeckData>& userCardDeckList);
    // The same members and card objects in new lists, without the reserve.
    Unit(const Unit& source);
    Unit(Unit&&) = default;
    Unit& operator=(Unit&&) = default;
    Unit& operator=(const Unit&) = delete;
    Unit Copy() const { return Unit(*this); }

    std::int32_t Id = 0;
    std::string Name;
    std::array<Member*, Define::GameDefine::TeamMemberNum> Members{};
    CardList LeaderUserCard = UserCardList{};
    CardList Support1UserCard = UserCardList{};
    CardList Support2UserCard = UserCardList{};

    Member* Leader() const { return Members[IndexLeader]; }
    Member* Support1() const { return Members[IndexSupport1]; }
    Member* Support2() const { return Members[IndexSupport2]; }
    void SetLeader(Member* member) { Members[IndexLeader] = member; }
    void SetSupport1(Member* member) { Members[IndexSupport1] = member; }
    void SetSupport2(Member* member) { Members[IndexSupport2] = member; }
    // The six piece kinds of a play: 0 to 2 the team, 3 to 5 the reserve; none past either.
    Member* Item(std::int32_t index) const;

    // The leader's card in the special-skill slot that has a special skill, or none.
    std::shared_ptr<UserCard> getSpecialSkillCard() const;
    std::optional<SpecialSkill> GetSpesialSkillCard() const;
    // The special-skill card when it fits the leader, or none.
    std::shared_ptr<UserCard> GetPersonalFitUserCard() const;

    // A card whose base the team already holds, or a fourth card on the position, is refused with a
    // mini message; an accepted one takes the lowest free slot. The callback runs in every case.
    void AddCard(const std::shared_ptr<UserCard>& card, std::int32_t positionNo,
                 const CardChangeCallBack& onChange);
    void RemoveCard(const UserCard& card, std::int32_t positionNo, const CardChangeCallBack& onChange);
    // Every card in the slot leaves the position; a position left without cards has no list.
    void UpdateCard(std::int32_t slotId, std::int32_t positionNo);
    void RemoveTargetIdCardExternal(std::int32_t userCardId);
    // The one new object takes each place in turn, so it keeps the slot of the last place replaced.
    void ReplaceTargetIdCardExternal(std::int32_t userCardId, const std::shared_ptr<UserCard>& newData);
    void SwapCard(std::uint32_t indexA, std::uint32_t indexB);

    void Swap(std::uint32_t indexA, std::uint32_t indexB);
    void ChangeMember(std::int32_t index, Member* member);
    void RemoveMember(const Member& member);
    void UpdateMember(Member* member);
    // -1 when no position holds the member id.
    std::int32_t Index(std::int32_t memberId) const;
    // Each position takes the owned member of its id again, none when it is no longer owned.
    void SyncMembers();
    void SetName(std::string name) { Name = std::move(name); }

    // Draws the reserve first when it is empty.
    const std::vector<Member*>& GetReserver();
    // The reserve as it stands, without a draw.
    const std::vector<Member*>& Reserver() const { return reserver_; }
    // Three members outside the team from the play's generator: owned ones with their bonuses reset,
    // else stand-ins over the master row.
    void SetReserver();
    // The reserve of these members, as a recorded play had it; an id the master does not know is passed
    // over.
    void SetReserver(const std::vector<std::int32_t>& memberMstIds);
    // Each member's card bonus is the sum of its cards' counted scores.
    void ApplyCardBonus();

    static ClientNameCheckResult CheckName(const std::string& name);
    // Whether the card in any of the three slots differs; a missing list equals only another one.
    static bool IsUserCardChanged(const CardList& src, const CardList& dst);

private:
    // The position's list, none for a number outside 0 to 2.
    CardList* cardsAt(std::int32_t positionNo);
    bool holdsCardBase(std::int32_t cardBaseId) const;
    // The three lists join the current sort filter's team cards.
    void reportCards() const;
    // Owned members of these rows with their bonuses reset, stand-ins for the others; empty rows are
    // passed over.
    void reserveRows(const std::vector<std::shared_ptr<Data::TypeMap::MasterData::MemberMst>>& rows);

    std::vector<Member*> reserver_;
    // The made-up team's members, shared with its copies.
    std::vector<std::shared_ptr<Member>> madeMembers_;
    // The drawn reserve members the player does not own live with the team.
    std::vector<std::unique_ptr<Member>> standIns_;
};

}  // namespace Brevant::App::ClientData
