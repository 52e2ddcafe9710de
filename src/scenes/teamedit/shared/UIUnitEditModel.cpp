/*
 * Pairs each edited team with the saved team at the same index and derives from that comparison
 * what has changed, so no edit has to be recorded as it happens. Save turns the differences into a
 * member batch and a card batch, and each answer callback starts the next step: members, then
 * cards, then the update of the saved teams. The callbacks that come back to the model capture a
 * shared pointer to it, so it must be owned by a shared_ptr before a request starts. Some calls
 * need no request and run their callback before they return.
 */
#include "scenes/teamedit/shared/UIUnitEditModel.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "player/Members.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"
#include "services/calls/ServicePost.h"
#include "services/calls/team/MemberService.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using Core::Manager::DataManager;
using Data::Service::ServicePost;
using Data::Service::Member::MemberService;
using Extensions::ActionExtension;
using NameResult = MemberService::NameResult;

// An empty slot counts as id 0, so two empty slots compare equal while an empty slot and a filled
// one differ.
std::int32_t memberIdOf(const App::ClientData::Member* member) {
    return member ? member->MemberId() : 0;
}

std::int32_t currentHelperId() {
    return memberIdOf(DataManager::Instance().MemberList().CurrentHelper());
}

// Where the finger is, else where the mouse points; none without either.
std::optional<Engine::Vec2> pointerPosition() {
    // A touch wins over the mouse, and with several fingers down only touch 0 is read.
    if (Engine::Input::TouchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        return Engine::Vec2{touch.x, touch.y};
    }
    if (Engine::Input::MousePresent()) {
        return Engine::Vec2{Engine::Input::MouseX(), Engine::Input::MouseY()};
    }
    return std::nullopt;
}

// A save answer that does not say the change was taken leaves the server's teams unknown to the client.
template <class Response>
bool taken(const std::optional<Response>& answer) {
    return answer && answer->result;
}

}  // namespace

// The helper id and the stored edit mode are read once here. The static displayMode is left alone,
// so until SetEditMode is called DisplayMode may differ from this model's EditMode.
UIUnitEditModel::UIUnitEditModel(Units& saved, std::shared_ptr<MemberFilter> filter)
    : savedTeams(&saved),
      teamList(saved.Copy()),
      helperMemberMstId(currentHelperId()),
      missionFilter(std::move(filter)),
      saveEditMode(Core::Manager::KvsManager::Instance().SafeGetDataSync<UIUnitEditModelMode>()) {}

std::shared_ptr<UIUnitEditModel> UIUnitEditModel::Create(Units& savedTeams,
                                                         std::shared_ptr<MemberFilter> missionFilter,
                                                         OnReady onReady) {
    auto model = std::make_shared<UIUnitEditModel>(savedTeams, std::move(missionFilter));
    // This cannot move into the constructor, because shared_from_this works only once make_shared
    // has finished. With no new marks, onReady runs inside this call, before the caller has
    // received the returned pointer.
    model->teamNewFlagClear(std::move(onReady));
    return model;
}

// Sends one request per marked member and counts the endings down. If member A is marked and sits
// in teams 1 and 3, and marked member B in team 2, two requests go out and onReady runs when the
// second one ends.
void UIUnitEditModel::teamNewFlagClear(OnReady onReady) {
    std::vector<const Member*> marked;
    std::unordered_set<std::int32_t> seen;
    for (const Unit& unit : *savedTeams->Contents) {
        for (const Member* member : unit.Members) {
            // The id goes into the set only when the member exists and is marked, so a member
            // placed in several teams is collected once.
            if (member && member->IsNew() && seen.insert(member->MemberId()).second) {
                marked.push_back(member);
            }
        }
    }
    if (marked.empty()) {
        ActionExtension::SafeCall(onReady, *this);
        return;
    }
    // The counter holds the full number before the first request starts, so a request that ends at
    // once cannot bring it to zero while others are still to be sent.
    auto left = std::make_shared<std::size_t>(marked.size());
    for (const Member* member : marked) {
        NewMemberFlagClear(*member, [self = shared_from_this(), left, onReady] {
            if (--*left == 0) {
                ActionExtension::SafeCall(onReady, *self);
            }
        });
    }
}

void UIUnitEditModel::NewMemberFlagClear(const Member& member, std::function<void()> onFinish) {
    // The id is copied out because the callback runs later and must not depend on the caller's
    // reference.
    const std::int32_t memberId = member.MemberId();
    MemberService::NewMemberFlagClear(
        memberId,
        [memberId, onFinish](const std::optional<MemberService::NewMemberFlagClearRes>& answer) {
            // Looked up again: the member list may have been replaced while the request ran.
            if (Member* cleared = DataManager::Instance().MemberList().FindById(memberId); cleared && taken(answer)) {
                cleared->ClearIsNew();
            }
            // Runs for a refused clear as well, as the error handler below does, since
            // teamNewFlagClear waits for every request to end.
            ActionExtension::SafeCall(onFinish);
        },
        [onFinish](const Solvane::Http::DorroResError&, const auto&) { ActionExtension::SafeCall(onFinish); });
}

// Slots are compared by position, so a swap is a change: ids 5, 7, 0 against 7, 5, 0 differ at the
// first slot. The loop takes its length from the edited team, so both teams need the same number
// of slots.
bool UIUnitEditModel::MembersDiffer(const Unit& edited, const Unit& saved) {
    // The copy holds the owned member objects themselves, so the same objects are the same ids.
    if (edited.Members == saved.Members) {
        return false;
    }
    for (std::size_t i = 0; i < edited.Members.size(); ++i) {
        if (edited.Members[i] != saved.Members[i] && memberIdOf(edited.Members[i]) != memberIdOf(saved.Members[i])) {
            return true;
        }
    }
    return false;
}

// Works in two stages: identical card objects settle the answer as unchanged, and otherwise
// IsUserCardChanged decides for the leader's list and the two support lists. A different object
// alone is therefore not yet a change.
bool UIUnitEditModel::CardsDiffer(const Unit& edited, const Unit& saved) {
    // Teams not edited hold the very same card objects: told apart without reading a card.
    if (sameCards(edited.LeaderUserCard, saved.LeaderUserCard) &&
        sameCards(edited.Support1UserCard, saved.Support1UserCard) &&
        sameCards(edited.Support2UserCard, saved.Support2UserCard)) {
        return false;
    }
    return Unit::IsUserCardChanged(edited.LeaderUserCard, saved.LeaderUserCard) ||
           Unit::IsUserCardChanged(edited.Support1UserCard, saved.Support1UserCard) ||
           Unit::IsUserCardChanged(edited.Support2UserCard, saved.Support2UserCard);
}

bool UIUnitEditModel::sameCards(const Unit::CardList& edited, const Unit::CardList& saved) {
    // A missing list matches only another missing list; a missing list and an empty one are not
    // the same.
    if (!edited || !saved) {
        return edited.has_value() == saved.has_value();
    }
    const std::size_t count = edited->size();
    if (count != saved->size()) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Compares addresses, not card contents. A false result means only that sameness is not
        // proven, and CardsDiffer then looks closer.
        if ((*edited)[i].get() != (*saved)[i].get()) {
            return false;
        }
    }
    return true;
}

bool UIUnitEditModel::teamDiffers(const Unit& edited, const Unit& saved) {
    return MembersDiffer(edited, saved) || CardsDiffer(edited, saved);
}

// The returned pointers lead into teamList's own teams, so they must not be kept past
// ResetUnitMember, which replaces those teams.
const std::vector<UIUnitEditModel::Unit*>& UIUnitEditModel::ChangeUnitList() {
    changed.clear();
    auto& edited = *teamList.Contents;
    const auto& saved = *savedTeams->Contents;
    // Stops at the shorter list, so a team without a counterpart is not reported: with 10 edited
    // and 8 saved teams, indexes 0 to 7 are compared.
    const std::size_t count = std::min(edited.size(), saved.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (teamDiffers(edited[i], saved[i])) {
            changed.push_back(&edited[i]);
        }
    }
    return changed;
}

// Goes through ChangeUnitList, so it also refills the list that an earlier call handed out by
// reference.
UIUnitEditModel::Unit* UIUnitEditModel::ChangedTeam() {
    const auto& list = ChangeUnitList();
    return list.empty() ? nullptr : list.front();
}

// The index comparison comes first because it can spare the walk over the teams. Passing -1
// matches no index, so no team is left out.
bool UIUnitEditModel::IsChange() const {
    return teamList.CurrentIndex() != savedTeams->CurrentIndex() || anyTeamDiffers(-1);
}

bool UIUnitEditModel::IsOtherTeamEditted() const {
    return anyTeamDiffers(teamList.CurrentIndex());
}

// With five teams and passedOver 2, indexes 0, 1, 3 and 4 are compared, and the walk ends at the
// first difference.
bool UIUnitEditModel::anyTeamDiffers(std::int32_t passedOver) const {
    const auto& edited = *teamList.Contents;
    const auto& saved = *savedTeams->Contents;
    const std::size_t count = std::min(edited.size(), saved.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (static_cast<std::int32_t>(i) != passedOver && teamDiffers(edited[i], saved[i])) {
            return true;
        }
    }
    return false;
}

// A team whose members and cards both changed enters both batches. The batches are copies because
// the card batch may have to wait for the member answer, while teamList stays open to editing.
void UIUnitEditModel::Save(std::function<void()> onFinish, OnFailed onFailed) {
    const auto& saved = *savedTeams->Contents;
    std::vector<Unit> memberTeams;
    std::vector<Unit> cardTeams;
    for (std::size_t i = 0; i < teamList.Contents->size() && i < saved.size(); ++i) {
        const Unit& edited = (*teamList.Contents)[i];
        if (MembersDiffer(edited, saved[i])) {
            memberTeams.push_back(edited.Copy());
        }
        if (CardsDiffer(edited, saved[i])) {
            cardTeams.push_back(edited.Copy());
        }
    }
    // Nothing has to be posted, so onFinish runs before Save returns.
    if (memberTeams.empty() && cardTeams.empty()) {
        savedTeams->UpdateCurrentIndex(teamList.CurrentIndex());
        ActionExtension::SafeCall(onFinish);
        return;
    }
    if (memberTeams.empty()) {
        sendCards(std::move(cardTeams), std::move(onFinish), std::move(onFailed));
        return;
    }
    auto self = shared_from_this();
    // Shared with the callback, which needs the very teams that were sent in order to apply them
    // after this function has returned.
    auto sent = std::make_shared<std::vector<Unit>>(std::move(memberTeams));
    MemberService::EditTeams(
        *sent,
        [self, sent, cards = std::make_shared<std::vector<Unit>>(std::move(cardTeams)), onFinish,
         onFailed](const std::optional<MemberService::MemberEditTeamsRes>& answer) {
            // A missing answer counts as a failure here, whereas sendCards accepts one.
            if (!taken(answer)) {
                ActionExtension::SafeCall(onFailed, ServicePost::ClientError("the teams were not taken"));
                return;
            }
            // applyAll brings the members over too, so applyMembers is needed only when a card
            // request still follows.
            if (cards->empty()) {
                self->applyAll(onFinish);
                return;
            }
            // Must come before the card request. If the cards are then refused, the saved teams
            // already hold the new members, so saving the same edits again finds only card
            // differences and posts only those.
            self->applyMembers(*sent);
            self->sendCards(std::move(*cards), onFinish, onFailed);
        },
        [onFailed](const Solvane::Http::DorroResError& error, const auto&) {
            ActionExtension::SafeCall(onFailed, error);
        });
}

void UIUnitEditModel::sendCards(std::vector<Unit> cardTeams, std::function<void()> onFinish, OnFailed onFailed) {
    MemberService::SetMemberCard(
        cardTeams,
        [self = shared_from_this(), onFinish, onFailed](const std::optional<MemberService::MemberCardRes>& answer) {
            // No answer at all is the service's word that there was nothing to post.
            if (answer && !answer->result) {
                ActionExtension::SafeCall(onFailed, ServicePost::ClientError("the cards were not taken"));
                return;
            }
            self->applyAll(onFinish);
        },
        [onFailed](const Solvane::Http::DorroResError& error, const auto&) {
            ActionExtension::SafeCall(onFailed, error);
        });
}

// Teams are matched by Id because the batch holds only the changed ones, so its positions do not
// line up with the saved list.
void UIUnitEditModel::applyMembers(const std::vector<Unit>& memberTeams) {
    for (const Unit& edited : memberTeams) {
        for (Unit& saved : *savedTeams->Contents) {
            if (saved.Id == edited.Id) {
                saved.Members = edited.Members;
            }
        }
    }
}

// The saved teams are updated before onFinish runs, so a callback that compares or reads them
// finds the new state.
void UIUnitEditModel::applyAll(const std::function<void()>& onFinish) {
    savedTeams->Update(teamList);
    ActionExtension::SafeCall(onFinish);
}

// A name that fails the local check is answered before this returns, without a request.
void UIUnitEditModel::CheckCurrentUnitName(const std::string& name, std::function<void(NameCheckResult)> onChecked) {
    switch (Unit::CheckName(name)) {
        case Unit::ClientNameCheckResult::LengthZero:
            ActionExtension::SafeCall(onChecked, NameCheckResult::ClientLengthZero);
            return;
        case Unit::ClientNameCheckResult::LengthLong:
            ActionExtension::SafeCall(onChecked, NameCheckResult::ClientLengthLong);
            return;
        case Unit::ClientNameCheckResult::Ok:
            break;
    }
    // The team asked about keeps the name even when the player paged on meanwhile.
    const std::int32_t unitId = EditingTeam().Id;
    MemberService::ChangeUnitName(unitId, name, [self = shared_from_this(), unitId, name, onChecked](NameResult result) {
        // A refusal changes neither list. ErrorWard has its own result, and every other failure
        // becomes ServerOtherNg.
        if (result != NameResult::Success) {
            ActionExtension::SafeCall(onChecked, result == NameResult::ErrorWard ? NameCheckResult::ServerContainNgWord
                                                                                 : NameCheckResult::ServerOtherNg);
            return;
        }
        // Both lists take the name; otherwise ResetUnitMember, which copies the saved teams, would
        // bring the old name back.
        self->teamList.UpdateName(unitId, name);
        self->savedTeams->UpdateName(unitId, name);
        ActionExtension::SafeCall(onChecked, NameCheckResult::Ok);
    });
}

// False also means that nothing had to change: asking for member 41 while 41 is already the helper
// reports false at once.
void UIUnitEditModel::RequestChangeHelper(std::int32_t memberMstId, std::function<void(bool)> onEnd) {
    if (memberMstId == helperMemberMstId) {
        ActionExtension::SafeCall(onEnd, false);
        return;
    }
    MemberService::SetHelper(
        memberMstId,
        [self = shared_from_this(), memberMstId, onEnd](bool set) {
            // The id moves only after the server has agreed, so HelperMemberMstId gives the
            // previous helper while the request runs.
            if (set) {
                self->helperMemberMstId = memberMstId;
            }
            ActionExtension::SafeCall(onEnd, set);
        },
        [onEnd](const Solvane::Http::DorroResError&, const auto&) { ActionExtension::SafeCall(onEnd, false); });
}

// Reads the id from the member list again; it becomes 0 when there is no current helper.
void UIUnitEditModel::ResetHelperMember() {
    helperMemberMstId = currentHelperId();
}

// Sets the mode in two places: the static one shared by all models, and this model's record, which
// is stored as a number, 0 for Helper and 1 for MemberList.
void UIUnitEditModel::SetEditMode(Mode mode) {
    displayMode = mode;
    saveEditMode.Mode = static_cast<std::int32_t>(mode);
    Core::Manager::KvsManager::Instance().SetData(saveEditMode);
}

UITeamEditMember* UIUnitEditModel::CheckHitRaycast() const {
    const std::optional<Engine::Vec2> at = pointerPosition();
    return at ? CheckHitRaycast(*at) : nullptr;
}

// Uses a list made for this one call; repeated checks, as during a drag, can pass their own list
// to the overload below.
UITeamEditMember* UIUnitEditModel::CheckHitRaycast(Engine::Vec2 screenPoint) {
    std::vector<Engine::PointerHit> hits;
    return CheckHitRaycast(screenPoint, hits);
}

UITeamEditMember* UIUnitEditModel::CheckHitRaycast(Engine::Vec2 screenPoint, std::vector<Engine::PointerHit>& hits) {
    Engine::CanvasHitTest::RaycastAll(screenPoint, hits);
    for (const Engine::PointerHit& hit : hits) {
        // Untagged objects in front of a drop area are passed over, so a dragged card or an
        // overlay does not hide the slot beneath it.
        if (!hit.object || !hit.object->CompareTag(SwapTargetTag)) {
            continue;
        }
        // The first tagged hit decides. If it has no parent the result is null, and hits further
        // down the list are not tried.
        const Engine::Transform* parent = hit.object->GetTransform()->Parent();
        return parent ? parent->GetSceneObject()->GetComponent<UITeamEditMember>() : nullptr;
    }
    return nullptr;
}

}  // namespace Brevant::Scenes::TeamEdit
