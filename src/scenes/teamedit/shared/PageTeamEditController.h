#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/prefs/MemberFilter.h"
#include "scenes/teamedit/shared/UIPopupTeamDecisionController.h"
#include "scenes/teamedit/shared/UIUnitEditModel.h"

namespace Brevant::Scenes::TeamEdit {

namespace MemberScrollList {
class UIMemberScrollListController;
}
class UITeamEditMember;
class UITeamEditTeamController;
class PageTeamEditView;
class PageMemberEditView;
class PageCardEditController;

// The team editor, opened over another screen or started by the team edit scene: it opens with the
// member filter and the screen it serves, and tells its end; the caller destroys its object afterwards.
// It edits through its model, by members dragged from the member list or between the team's slots, and
// saves with the team decision popup. Leaving with edits asks first.
class PageTeamEditController : public Engine::Component {
public:
    using Mode = UIPopupTeamDecisionController::Mode;
    using Member = App::ClientData::Member;
    using Action = std::function<void()>;
    // The index a drag from the member list starts with.
    static constexpr std::int32_t FromMemberList = -1;

    struct Args {
        std::shared_ptr<App::ClientData::Prefs::MemberFilter> Filter;
        // The panel of the pre-game that opened the editor.
        std::int32_t TargetUI = 0;
    };

    static PageTeamEditController* Open(Args args);
    // The start of a page already in place: keeps the arguments and makes the model over the saved
    // teams; the page takes edits once the model is ready.
    void Init(Args args);

    // The editor is done with; runs EventOnEnd.
    void End();

    // A member taken from the member list (FromMemberList) or from the team slot of that index starts
    // following the pointer. Refused, false, while another drag runs or the member panel is open.
    bool CreateDraggingMember(Member& member, std::int32_t index);
    // The drag a finger starts: when CreateDraggingMember accepts it, the member's picture follows the
    // finger and, let go, drops on the slot under it (the list's member by OnReleaseDraggingUnit, a
    // slot's by ReleaseUnitMember with onFail).
    void StartDraggingMember(Member& member, Engine::Vec2 worldPos2, std::int32_t index, const Action& onFail);
    bool IsDraggingChara() const { return isDraggingChara; }
    // The dragged list member let go over the slot, none when over no slot: it takes the slot, or trades
    // places with the slot's member when it stands elsewhere in the team; a new mark is cleared first.
    void OnReleaseDraggingUnit(Member& member, UITeamEditMember* slot);
    // The member dragged from the slot at index let go over the slot, none when over no slot: a slot
    // showing another member trades places with it, cards included; otherwise onFail runs.
    void ReleaseUnitMember(Member& member, std::int32_t index, UITeamEditMember* slot, const Action& onFail);
    // A short tap on a list member: how members join a team.
    static void OnTapMemberList(std::int32_t memberId);
    static constexpr const char* TapMemberListText = "アイコンを上にスワイプすると編成できます";
    // A tap on a slot's member: the slots large, for dragging members.
    void OnClickTeamMember(UITeamEditMember& slot);
    // A tap on a slot's card: the card page for the slot.
    void OnClickCard(UITeamEditMember& slot);
    // Back from member or card editing to the team list, unless the member panel is open.
    void OnClickBackTeamList();
    // The slot being edited, none on the team list.
    UITeamEditMember* SelectTeamMember() const { return selectTeamMember.Get(); }

    // Pages the shown team by the signed amount.
    void SlideUnit(std::int32_t direction);
    // The save button shows while the model holds a change.
    bool IsSaveShown() const { return saveShown; }

    // The back control: with nothing changed EventOnEnd runs; otherwise a confirmation whose Yes drops
    // the edits and stays on the page.
    void OnClickBack();
    // The confirmation's message for the model's edits: the first changed team's number, or only the
    // team on show changed.
    static std::string ConfirmationText(UIUnitEditModel& model);
    // The home control: Home at once with nothing changed, else after a confirmation whose Yes drops
    // the edits.
    void OnQuit();
    // Opened for no screen to return to (Home's entry), the page's control is the home control.
    bool ShowsHomeButton() const;
    // Whether the member panel is open; drops and back controls wait for its end.
    void SetMemberInfoOpened(bool opened) { isMemberInfoOpened = opened; }
    // The team view's slots and the member list, when the page has them; they follow the edits.
    Engine::Ref<MemberScrollList::UIMemberScrollListController> UiMemberList;
    Engine::Ref<UITeamEditTeamController> uiTeam;
    Engine::Ref<PageTeamEditView> editView;
    Engine::Ref<PageMemberEditView> memberEditView;
    Engine::Ref<PageCardEditController> cardEditController;

    // The save button: a changed team holding two members who may not play together is named in the
    // warning first, whose Yes saves every changed team; otherwise the teams are saved at once. The
    // decision popup shows the team saved.
    void OnClickSave();

    // The page's model, none until it is ready.
    const std::shared_ptr<UIUnitEditModel>& Context() const { return context; }

    const Args& Arguments() const { return arguments; }
    std::function<void()> EventOnEnd;

protected:
    void OnDestroy() override;

private:
    // Saves, then shows the popup in the mode with the members (leader, first and second support).
    void save(Mode mode, std::int32_t memberID1, std::int32_t memberID2, std::int32_t memberID3);
    void endDrag();
    void viewInit(UIUnitEditModel& model);
    // The save button shows while the model holds a change.
    void showSave();
    // The team view shows the editing team afresh, after the edits were dropped.
    void redrawAll();
    // The member put at position b, which shows the member of id shown.
    void changeHasMember(std::int32_t b, std::int32_t shown, Member& member);
    void swapUnitMember(std::int32_t a, std::int32_t b);
    // After an edit of the shown team: the save button and the member list follow.
    void edited(bool isSwap);
    void confirmMoveTab(Action onYes);

    Args arguments;
    std::shared_ptr<UIUnitEditModel> context;
    bool isDraggingChara = false;
    bool isMemberInfoOpened = false;
    bool saveShown = false;
    Engine::Ref<UITeamEditMember> selectTeamMember;
};

}  // namespace Brevant::Scenes::TeamEdit
