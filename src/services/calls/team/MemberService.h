#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/Member.h"
#include "player/teams/Unit.h"
#include "services/calls/ServicePost.h"
#include "services/team/MemberMessages.h"
#include "services/team/TeamCardSlots.h"

namespace Brevant::Data::Service::Member {

// The player's members and teams on the server: the team-formation load (kept on the device too), team
// and card placement saves, the team name, the member lent to other players, the level cap, the center
// skill, level-up tickets and the "new" mark.
class MemberService {
public:
    using MemberGetRes = TypeMap::Member::MemberGetRes;
    using MemberEditTeamsReq = TypeMap::Member::MemberEditTeamsReq;
    using MemberEditTeamsRes = TypeMap::Member::MemberEditTeamsRes;
    using MemberCardRes = TypeMap::Member::MemberCardRes;
    using TeamCardSlots = TypeMap::Member::TeamCardSlots;
    using NameResult = TypeMap::Member::MemberChangeTeamNameRes::Result;
    using MemberHelperGetRes = TypeMap::Member::MemberHelperGetRes;
    using MemberHelperSetRes = TypeMap::Member::MemberHelperSetRes;
    using MemberBreakLimitLevelRes = TypeMap::Member::MemberBreakLimitLevelRes;
    using MemberSkillLevelUpCenterRes = TypeMap::Member::MemberSkillLevelUpCenterRes;
    using NewMemberFlagClearRes = TypeMap::Member::NewMemberFlagClearRes;
    using MemberLevelUpRes = TypeMap::Member::MemberLevelUpRes;
    template <class Response>
    using OnSuccess = ServicePost::OnSuccess<Response>;
    template <class Response>
    using OnError = ServicePost::OnError<Response>;
    using OnLimitBroken =
        std::function<void(const std::optional<MemberBreakLimitLevelRes>&, App::ClientData::Member*)>;

    static constexpr const char* UrlGetTeams = "/api/team_formation/get_scene_team_formation";
    static constexpr const char* UrlEditTeams = "/api/team_formation/change_user_member";
    static constexpr const char* UrlSetMemberCard = "/api/team_formation/set_member_card";
    static constexpr const char* UrlChangeUnitName = "/api/team_formation/change_team_name";
    static constexpr const char* UrlGetHelper = "/api/team_formation/get_helper_member";
    static constexpr const char* UrlSetHelper = "/api/team_formation/set_helper_member";
    static constexpr const char* UrlBreakLimitLevel = "/api/team_formation/limit_break_member_level";
    static constexpr const char* UrlLvUpCenterSkill = "/api/team_formation/update_center_skill";
    static constexpr const char* UrlNewMemberFlagClear = "/api/team_formation/update_new_member_flag_clear";
    static constexpr const char* UrlMemberLevelUp = "/api/team_formation/use_member_levelup_ticket";

    // The answer's teams, members and card placements are written to the device first; then the data
    // manager takes the placements and the members, the members are kept in the key-value store, and the
    // caller hears. A failure from there on, the caller's own included, ends in the logout notice.
    static void GetTeams(OnSuccess<MemberGetRes> onSuccess, OnError<MemberGetRes> onError);

    static void RequestEditTeam(std::int32_t teamId, std::int32_t leaderMemberMstId,
                                std::int32_t support1MemberMstId, std::int32_t support2MemberMstId,
                                OnSuccess<MemberEditTeamsRes> onSuccess,
                                OnError<MemberEditTeamsRes> onFailed);
    static void RequestEditTeam(MemberEditTeamsReq request, OnSuccess<MemberEditTeamsRes> onSuccess,
                                OnError<MemberEditTeamsRes> onFailed);

    // One entry per team, in order; a position without a member sends member id 0.
    static void EditTeams(const std::vector<App::ClientData::Unit>& units,
                          OnSuccess<MemberEditTeamsRes> onSuccess, OnError<MemberEditTeamsRes> onError);
    // Each team's card lists as placements and take-offs.
    static void SetMemberCard(const std::vector<App::ClientData::Unit>& units,
                              OnSuccess<MemberCardRes> onSuccess, OnError<MemberCardRes> onError);
    // One request with every team's entries; with no entry at all, onSuccess at once and nothing posted.
    static void SetMemberCard(const std::vector<TeamCardSlots>& teams, OnSuccess<MemberCardRes> onSuccess,
                              OnError<MemberCardRes> onError);

    // onFinish hears how the rename ended: the server's verdict, or ErrorChange for a logical error and
    // for an answer naming no verdict. It may be left unset.
    static void ChangeUnitName(std::int32_t unitNo, std::string name,
                               std::function<void(NameResult)> onFinish);
    // The verdict a rename answer's text names, by name or decimal value; none for any other text.
    static std::optional<NameResult> ParseResult(const std::string& text);

    static void GetHelper(OnSuccess<MemberHelperGetRes> onSuccess, OnError<MemberHelperGetRes> onError);
    // onSuccess hears whether the server took the change; only then is the member the one lent.
    static void SetHelper(std::int32_t memberId, std::function<void(bool)> onSuccess,
                          OnError<MemberHelperSetRes> onError);
    static void BreakLimitLevel(std::int32_t memberId, OnLimitBroken onSuccess,
                                OnError<MemberBreakLimitLevelRes> onError);
    static void LvUpCenterSkill(std::int32_t memberId, OnSuccess<MemberSkillLevelUpCenterRes> onSuccess,
                                OnError<MemberSkillLevelUpCenterRes> onError);
    static void NewMemberFlagClear(std::int32_t memberId, OnSuccess<NewMemberFlagClearRes> onSuccess,
                                   OnError<NewMemberFlagClearRes> onError);
    // The answer's ticket row takes the place of the held one, so that the count shown is the server's.
    static void MemberLevelUp(std::int32_t memberId, std::int32_t itemNum,
                              OnSuccess<MemberLevelUpRes> onSuccess, OnError<MemberLevelUpRes> onError);
};

}  // namespace Brevant::Data::Service::Member
