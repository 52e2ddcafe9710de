#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/PointerHit.h"
#include "network/wire/DorroResError.h"
#include "player/Member.h"
#include "player/prefs/MemberFilter.h"
#include "player/teams/Units.h"
#include "scenes/teamedit/shared/UIUnitEditModelMode.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::TeamEdit {

class UITeamEditMember;

// The team editor's model: a copy of the saved teams that the screens edit, what differs from the saved
// ones, and the requests that save the changes, rename a team, change the member lent to other players
// and clear the members' new marks. The saved teams change only when the server has taken a change.
// Made through Create, since its requests keep it alive until they end.
class UIUnitEditModel : public UI::UITouchCheck::Context, public std::enable_shared_from_this<UIUnitEditModel> {
public:
    using Units = App::ClientData::Units;
    using Unit = App::ClientData::Unit;
    using Member = App::ClientData::Member;
    using MemberFilter = App::ClientData::Prefs::MemberFilter;
    using OnReady = std::function<void(UIUnitEditModel&)>;
    using OnFailed = std::function<void(const Solvane::Http::DorroResError&)>;

    enum class Mode : std::int32_t { Helper = 0, MemberList = 1 };
    enum class NameCheckResult : std::int32_t {
        Ok = 0,
        ClientLengthZero = 1,
        ClientLengthLong = 2,
        ServerContainNgWord = 3,
        ServerOtherNg = 4
    };

    // The tag of a team member slot's drop area; the slot sits on the area's parent.
    static constexpr const char* SwapTargetTag = "SwapTarget";

    // A model over the saved teams (the data manager's), which it must not outlive. onReady hears it once
    // the new marks of the team members have been cleared on the server, whether the server took each
    // clear or not: the mark only decorates the member.
    static std::shared_ptr<UIUnitEditModel> Create(Units& savedTeams, std::shared_ptr<MemberFilter> missionFilter,
                                                   OnReady onReady);

    std::int32_t TeamNum() const { return teamList.Count(); }
    std::int32_t CurrenTeamIndex() const { return teamList.CurrentIndex(); }
    Unit& EditingTeam() { return teamList.Current(); }
    const Units& TeamList() const { return teamList; }
    // Pages by the signed amount, wrapping round at both ends.
    void ChangeEditingTeam(std::int32_t horizontalVector) { teamList.SetIndex(horizontalVector); }

    // The edited teams whose members or cards differ from the saved ones, in team order. The list is the
    // model's own, refilled at each call.
    const std::vector<Unit*>& ChangeUnitList();
    // The first of them, or none.
    Unit* ChangedTeam();
    // A team differs, or another team is chosen.
    bool IsChange() const;
    // A team other than the one on screen differs.
    bool IsOtherTeamEditted() const;

    // Members first, then cards after the members were taken, then the saved teams become the edit copy
    // and onFinish runs. With no team differing only the chosen index is kept. A refused member request
    // leaves the saved teams as they were; a refused card request after taken members leaves the saved
    // teams with the new members, as the server has them. Either reaches onFailed, and so does an answer
    // that does not say the server took the change.
    void Save(std::function<void()> onFinish, OnFailed onFailed);
    // Every edit dropped: the copy is the saved teams again.
    void ResetUnitMember() { teamList = savedTeams->Copy(); }
    void UpdateMember(Member* member) { teamList.UpdateMember(member); }
    // The member's mark goes when the server took the clear; onFinish runs either way.
    void NewMemberFlagClear(const Member& member, std::function<void()> onFinish);

    // A name of no or more than ten UTF-16 units is refused here; the server judges the others. Only a
    // name the server took is given to the editing team and to its saved team.
    void CheckCurrentUnitName(const std::string& name, std::function<void(NameCheckResult)> onChecked);

    // onEnd hears whether the member is now the one lent; the same member again sends nothing.
    void RequestChangeHelper(std::int32_t memberMstId, std::function<void(bool)> onEnd);
    void ResetHelperMember();
    std::int32_t HelperMemberMstId() const { return helperMemberMstId; }

    const std::shared_ptr<MemberFilter>& MissionFilter() const { return missionFilter; }
    void SetMissionFilter(std::shared_ptr<MemberFilter> filter) { missionFilter = std::move(filter); }

    Mode EditMode() const { return static_cast<Mode>(saveEditMode.Mode); }
    // Kept on the device at once.
    void SetEditMode(Mode mode);
    // The mode set last by any model of this run.
    static Mode DisplayMode() { return displayMode; }

    // The team member slot whose drop area is the front-most tagged object under the pointer, or none.
    UITeamEditMember* CheckHitRaycast() const;
    static UITeamEditMember* CheckHitRaycast(Engine::Vec2 screenPoint);
    // The same through the caller's list of hits, which keeps its room from one call to the next.
    static UITeamEditMember* CheckHitRaycast(Engine::Vec2 screenPoint, std::vector<Engine::PointerHit>& hits);

    // Whether the team's members (by id) or its cards (by the card in each slot) differ.
    static bool MembersDiffer(const Unit& edited, const Unit& saved);
    static bool CardsDiffer(const Unit& edited, const Unit& saved);

    // Made by Create; public only for make_shared.
    UIUnitEditModel(Units& savedTeams, std::shared_ptr<MemberFilter> missionFilter);

private:
    static bool teamDiffers(const Unit& edited, const Unit& saved);
    // The same card objects in the same order, or both lists missing.
    static bool sameCards(const Unit::CardList& edited, const Unit::CardList& saved);
    // Whether a team but the one at passedOver differs.
    bool anyTeamDiffers(std::int32_t passedOver) const;
    void teamNewFlagClear(OnReady onReady);
    void sendCards(std::vector<Unit> cardTeams, std::function<void()> onFinish, OnFailed onFailed);
    // The saved teams take the edited members of these teams, their cards staying.
    void applyMembers(const std::vector<Unit>& memberTeams);
    void applyAll(const std::function<void()>& onFinish);

    Units* savedTeams;
    Units teamList;
    std::int32_t helperMemberMstId = 0;
    std::shared_ptr<MemberFilter> missionFilter;
    UIUnitEditModelMode saveEditMode;
    std::vector<Unit*> changed;

    static inline Mode displayMode = Mode::MemberList;
};

}  // namespace Brevant::Scenes::TeamEdit
