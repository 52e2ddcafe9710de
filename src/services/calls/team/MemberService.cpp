/*
 * Sends member and team changes to the server and brings the data manager in line with the
 * answers. GetTeams lays the ground: it fills the card placements, members and units that later
 * answers update in place. Where an answer changes held state, the caller's onSuccess is wrapped
 * so that the state is already new when the caller hears. Team edits, card saves, the rename, the
 * center skill and the new mark only report the answer, and held data stays as it was. The methods
 * keep no state of their own; what they share sits in DataManager.
 */
#include "services/calls/team/MemberService.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/WholeNumber.h"
#include "foundation/records/EnumNames.h"
#include "player/DataManager.h"
#include "player/prefs/ServerMemberDataListCache.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Data::Service::Member {
namespace {

using Core::Manager::DataManager;
using Core::Manager::NetworkManager;
using Extensions::ActionExtension;
using namespace TypeMap::Member;
using TeamsContainer = std::shared_ptr<Solvane::Http::DorroResContainer<MemberGetRes>>;

// Copies field by field into the cache's own type, so a field added to the server's member row is
// not kept on the device until it is added here too.
App::ClientData::Prefs::ServerMemberDataCache cacheOf(const ServerMemberData& member) {
    return {.memberId = member.memberId,
            .memberLevel = member.memberLevel,
            .memberLimitBreak = member.memberLimitBreak,
            .experience = member.experience,
            .limitLevel = member.limitLevel,
            .nextExperience = member.nextExperience,
            .skillActiveLevel = member.skillActiveLevel,
            .skillActiveExperience = member.skillActiveExperience,
            .skillActiveComa = member.skillActiveComa,
            .isNew = member.isNew};
}

// Has to run before GetTeams builds the units, because those are made from the member list set
// here.
void applyTeams(const MemberGetRes::Parameter& loaded) {
    auto& data = DataManager::Instance();
    data.UserCardDeckData = loaded.cardDeck;
    data.SetMemberList(App::ClientData::Members(loaded.member));
    // The cache is built whole from this answer and stored with one SetData call, so a member the
    // answer leaves out is not in it, and an answer without members stores an empty list.
    App::ClientData::Prefs::ServerMemberDataListCache cache;
    cache.list.reserve(loaded.member.size());
    for (const ServerMemberData& member : loaded.member) {
        cache.list.push_back(cacheOf(member));
    }
    Core::Manager::KvsManager::Instance().SetData(cache);
}

std::int32_t memberIdOf(const App::ClientData::Member* member) {
    return member ? member->MemberId() : 0;
}

// Keeps two cases apart for AppendEntries: no card list gives nullopt, while a list without cards
// gives an empty vector. Merging them would lose the difference between a position that says
// nothing about its cards and one that holds none. The list must not contain null cards, since
// each element is dereferenced.
TeamCardSlots::Position slotsOf(const App::ClientData::Unit::CardList& cards) {
    if (!cards) {
        return std::nullopt;
    }
    std::vector<TeamCardSlots::PlacedCard> placed;
    for (const auto& card : *cards) {
        placed.push_back({.slotId = card->slotId, .userCardId = card->userCardId});
    }
    return placed;
}

// Callers name Response explicitly, so a lambda converts to the matching callback type on the way
// in and the compiler does not have to deduce it.
template <class Response>
NetworkManager::PayloadHandlers<Response> passedOn(ServicePost::OnSuccess<Response> onSuccess,
                                                   ServicePost::OnError<Response> onError) {
    return ServicePost::Answer<Response>(std::move(onSuccess), std::move(onError));
}

}  // namespace

void MemberService::GetTeams(OnSuccess<MemberGetRes> onSuccess, OnError<MemberGetRes> onError) {
    NetworkManager::ContainerHandlers<MemberGetRes> handlers{
        .onSuccess =
            [onSuccess = std::move(onSuccess), onError](const TeamsContainer& container) {
                // A success without a payload leaves the held teams and members untouched and is
                // reported as an error made on the client, with no response beside it.
                if (!container->payload) {
                    ActionExtension::SafeCall(
                        onError, ServicePost::ClientError("the team formation came empty"), std::nullopt);
                    return;
                }
                const auto& loaded = container->payload->getSceneTeamFormation;
                applyTeams(loaded);
                // The player cannot go on without teams: whatever fails from here logs out.
                try {
                    auto& data = DataManager::Instance();
                    // Built from the member list that applyTeams has just set; swapping the two
                    // would tie the units to the previous members. The caller hears last and so
                    // finds placements, members and units all new.
                    data.Units = App::ClientData::Units(loaded.team, data.MemberList());
                    ActionExtension::SafeCall(onSuccess, container->payload);
                } catch (const std::exception&) {
                    NetworkManager::NotifyLogout(nullptr);
                }
            },
        .onLogicalError =
            [onError](const TeamsContainer& container) {
                // The first server error is passed on. An empty error list gets a client-made
                // error instead, because front() on an empty list is undefined.
                ActionExtension::SafeCall(onError,
                                          container->errors.empty()
                                              ? ServicePost::ClientError("the team formation was not loaded")
                                              : container->errors.front(),
                                          container->payload);
            }};
    // The write is not asynchronous, since the success handler counts on the rows being on the
    // device before it runs.
    NetworkManager::Post<MemberGetRes>(
        UrlGetTeams, std::move(handlers),
        NetworkManager::LocalWrite{
            .write = true, .insertType = NetworkManager::InsertType::OrReplace, .async = false});
}

// Wraps one team into a list of one and uses the general overload. For team 2 with leader 101 and
// no supports, passing 0 for both, the request holds the single entry 2, 101, 0, 0. Other teams
// are not mentioned in it.
void MemberService::RequestEditTeam(std::int32_t teamId, std::int32_t leaderMemberMstId,
                                    std::int32_t support1MemberMstId, std::int32_t support2MemberMstId,
                                    OnSuccess<MemberEditTeamsRes> onSuccess,
                                    OnError<MemberEditTeamsRes> onFailed) {
    MemberEditTeamsReq request;
    request.teamList.push_back({.teamNo = teamId,
                                .centerId = leaderMemberMstId,
                                .support1Id = support1MemberMstId,
                                .support2Id = support2MemberMstId});
    RequestEditTeam(std::move(request), std::move(onSuccess), std::move(onFailed));
}

// The other team edits end here, so the URL and the callback handling sit in one place. An empty
// teamList is posted like any other, unlike in SetMemberCard.
void MemberService::RequestEditTeam(MemberEditTeamsReq request, OnSuccess<MemberEditTeamsRes> onSuccess,
                                    OnError<MemberEditTeamsRes> onFailed) {
    NetworkManager::Post<MemberEditTeamsReq, MemberEditTeamsRes>(
        UrlEditTeams, std::move(request),
        passedOn<MemberEditTeamsRes>(std::move(onSuccess), std::move(onFailed)));
}

void MemberService::EditTeams(const std::vector<App::ClientData::Unit>& units,
                              OnSuccess<MemberEditTeamsRes> onSuccess, OnError<MemberEditTeamsRes> onError) {
    MemberEditTeamsReq request;
    for (const App::ClientData::Unit& unit : units) {
        request.teamList.push_back({.teamNo = unit.Id,
                                    .centerId = memberIdOf(unit.Leader()),
                                    .support1Id = memberIdOf(unit.Support1()),
                                    .support2Id = memberIdOf(unit.Support2())});
    }
    RequestEditTeam(std::move(request), std::move(onSuccess), std::move(onError));
}

void MemberService::SetMemberCard(const std::vector<App::ClientData::Unit>& units,
                                  OnSuccess<MemberCardRes> onSuccess, OnError<MemberCardRes> onError) {
    std::vector<TeamCardSlots> teams;
    for (const App::ClientData::Unit& unit : units) {
        // The order leader, support 1, support 2 is the only thing that tells the three positions
        // apart, so it must stay as it is.
        teams.push_back({.teamNo = unit.Id,
                         .positions = {slotsOf(unit.LeaderUserCard), slotsOf(unit.Support1UserCard),
                                       slotsOf(unit.Support2UserCard)}});
    }
    // The element type of the vector picks the overload that posts and that handles the case of no
    // entries.
    SetMemberCard(teams, std::move(onSuccess), std::move(onError));
}

void MemberService::SetMemberCard(const std::vector<TeamCardSlots>& teams, OnSuccess<MemberCardRes> onSuccess,
                                  OnError<MemberCardRes> onError) {
    MemberCardReq request;
    for (const TeamCardSlots& team : teams) {
        // Every team appends to the same list, so one request carries them all: two entries from
        // one team and none from the next give a deckList of two.
        team.AppendEntries(request.deckList);
    }
    // In this case onSuccess runs before the method returns and gets no answer, so callers must
    // accept nullopt and must not count on being called later.
    if (request.deckList.empty()) {
        // Nothing changed, so nothing to wait for: the caller goes on as after a save.
        ActionExtension::SafeCall(onSuccess, std::nullopt);
        return;
    }
    NetworkManager::Post<MemberCardReq, MemberCardRes>(
        UrlSetMemberCard, std::move(request),
        passedOn<MemberCardRes>(std::move(onSuccess), std::move(onError)));
}

// Tries the text as an enum name first and as a whole number second, so both spellings of a
// verdict give the same result.
std::optional<MemberService::NameResult> MemberService::ParseResult(const std::string& text) {
    if (auto named = Solvane::ParseEnum<NameResult>(text)) {
        return named;
    }
    const std::optional<std::int32_t> value = Engine::WholeNumber<std::int32_t>(text);
    // The cast accepts any number, so the name lookup is what turns down undefined verdicts: if
    // the enum has no value 99, the text "99" reads as a number but finds no name and gives
    // nullopt.
    if (!value || !Solvane::EnumName(static_cast<NameResult>(*value))) {
        return std::nullopt;
    }
    return static_cast<NameResult>(*value);
}

void MemberService::ChangeUnitName(std::int32_t unitNo, std::string name,
                                   std::function<void(NameResult)> onFinish) {
    using Response = MemberChangeTeamNameRes;
    // onFinish is copied into both lambdas because either may be the one to run. A missing answer
    // and an unreadable verdict both become nullopt here, and value_or then makes them
    // ErrorChange.
    auto finished = [onFinish](const std::optional<Response>& answer) {
        const auto result = answer ? ParseResult(answer->changeTeamName) : std::nullopt;
        ActionExtension::SafeCall(onFinish, result.value_or(NameResult::ErrorChange));
    };
    // The error itself is dropped: the caller sees only ErrorChange and cannot tell a logical
    // error from an unreadable verdict.
    auto failed = [onFinish](const Solvane::Http::DorroResError&, const std::optional<Response>&) {
        ActionExtension::SafeCall(onFinish, NameResult::ErrorChange);
    };
    // The name held on the device is not changed by this call, whatever the verdict.
    NetworkManager::Post<MemberChangeTeamNameReq, Response>(
        UrlChangeUnitName, MemberChangeTeamNameReq{.teamNo = unitNo, .teamName = std::move(name)},
        ServicePost::Answer<Response>(std::move(finished), std::move(failed)));
}

void MemberService::GetHelper(OnSuccess<MemberHelperGetRes> onSuccess, OnError<MemberHelperGetRes> onError) {
    auto changed = ServicePost::AfterChange<MemberHelperGetRes>(
        std::move(onSuccess), [](const MemberHelperGetRes& answer) {
            // The lambda takes a real answer and not an optional, so it needs no check of its own;
            // the server's id replaces the held one.
            DataManager::Instance().MemberList().CurrentHelperId = answer.getHelperMember.supportDataId;
        });
    NetworkManager::Post<MemberHelperGetReq, MemberHelperGetRes>(
        UrlGetHelper, MemberHelperGetReq{},
        passedOn<MemberHelperGetRes>(std::move(changed), std::move(onError)));
}

void MemberService::SetHelper(std::int32_t memberId, std::function<void(bool)> onSuccess,
                              OnError<MemberHelperSetRes> onError) {
    auto taken = [memberId,
                  onSuccess = std::move(onSuccess)](const std::optional<MemberHelperSetRes>& answer) {
        // A missing answer counts as not taken, so a refusal arrives as onSuccess with false and
        // not through onError.
        const bool set = answer && answer->setHelperMember;
        if (set) {
            // The answer carries only a flag, so the id comes from the request. It is set before
            // the callback, which can then already read the new helper.
            DataManager::Instance().MemberList().CurrentHelperId = memberId;
        }
        ActionExtension::SafeCall(onSuccess, set);
    };
    NetworkManager::Post<MemberHelperSetReq, MemberHelperSetRes>(
        UrlSetHelper, MemberHelperSetReq{.memberId = memberId},
        passedOn<MemberHelperSetRes>(std::move(taken), std::move(onError)));
}

void MemberService::BreakLimitLevel(std::int32_t memberId, OnLimitBroken onSuccess,
                                    OnError<MemberBreakLimitLevelRes> onError) {
    auto broken = [memberId,
                   onSuccess = std::move(onSuccess)](const std::optional<MemberBreakLimitLevelRes>& answer) {
        // The held member is changed only when there is an answer. The pointer stays null
        // otherwise, so an OnLimitBroken callback has to check it; it belongs to the held list and
        // should not be kept past the next GetTeams, which sets a new one.
        App::ClientData::Member* member =
            answer ? DataManager::Instance().MemberList().UpdateLimitBreakLevel(memberId) : nullptr;
        if (member) {
            // The units are told in the same step as the member list, so both are up to date
            // before the caller hears.
            DataManager::Instance().Units.UpdateMember(member);
        }
        ActionExtension::SafeCall(onSuccess, answer, member);
    };
    NetworkManager::Post<MemberBreakLimitLevelReq, MemberBreakLimitLevelRes>(
        UrlBreakLimitLevel, MemberBreakLimitLevelReq{.memberId = memberId},
        passedOn<MemberBreakLimitLevelRes>(std::move(broken), std::move(onError)));
}

// The held member is not touched here, so a caller that shows the skill has to take the new state
// from the answer.
void MemberService::LvUpCenterSkill(std::int32_t memberId, OnSuccess<MemberSkillLevelUpCenterRes> onSuccess,
                                    OnError<MemberSkillLevelUpCenterRes> onError) {
    NetworkManager::Post<MemberSkillLevelUpCenterReq, MemberSkillLevelUpCenterRes>(
        UrlLvUpCenterSkill, MemberSkillLevelUpCenterReq(memberId),
        passedOn<MemberSkillLevelUpCenterRes>(std::move(onSuccess), std::move(onError)));
}

// Nothing here changes isNew on the held member or in the key-value cache that GetTeams filled;
// the call itself only asks the server.
void MemberService::NewMemberFlagClear(std::int32_t memberId, OnSuccess<NewMemberFlagClearRes> onSuccess,
                                       OnError<NewMemberFlagClearRes> onError) {
    NetworkManager::Post<NewMemberFlagClearReq, NewMemberFlagClearRes>(
        UrlNewMemberFlagClear, NewMemberFlagClearReq{.memberId = memberId},
        passedOn<NewMemberFlagClearRes>(std::move(onSuccess), std::move(onError)));
}

void MemberService::MemberLevelUp(std::int32_t memberId, std::int32_t itemNum,
                                  OnSuccess<MemberLevelUpRes> onSuccess, OnError<MemberLevelUpRes> onError) {
    auto changed =
        ServicePost::AfterChange<MemberLevelUpRes>(std::move(onSuccess), [](const MemberLevelUpRes& answer) {
            // The count is taken over as it stands and not subtracted: if the answer says 7, the
            // row registered says 7, whatever itemNum was asked for. The member's own level is not
            // updated here.
            const auto& ticket = answer.useMemberLevelUpTicket.userItem;
            Record::Home::UserItemRecord row;
            row.itemId = ticket.itemId;
            row.itemCategory = ticket.itemCategory;
            row.itemNum = ticket.itemNum;
            DataManager::Instance().User().UserItems->Register({row}, nullptr, nullptr);
        });
    NetworkManager::Post<MemberLevelUpReq, MemberLevelUpRes>(
        UrlMemberLevelUp, MemberLevelUpReq(memberId, itemNum),
        passedOn<MemberLevelUpRes>(std::move(changed), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Member
