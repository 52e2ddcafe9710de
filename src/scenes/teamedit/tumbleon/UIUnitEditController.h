#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "player/tutorial/TutorialPopup.h"
#include "scenes/teamedit/shared/UIUnitEditModel.h"
#include "services/contentopen/ContentOpenRecord.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::TeamEdit {

namespace MemberScrollList {
class UIMemberScrollListController;
}
class UITeamEditHelperController;
class UITeamEditMemberInfo;
class UIUnitEditView;

// The character scene's screen: the member list beside the member panel, in two tabs. In the member list
// tab a tap shows the member in the panel; in the lent-member tab the member shown becomes the member lent
// to other players, once the server took it. It edits no team.
class UIUnitEditController : public Engine::Component {
public:
    using Mode = UIUnitEditModel::Mode;
    using Member = App::ClientData::Member;

    // The short message once the server took a new lent member.
    static constexpr const char* HelperChangedLabel = "UnitEdit_0033";

    // The model is made over the data manager's teams; the screen is set up once its members' new marks
    // are cleared. targetUI: the pre-game panel the scene serves, kept for it.
    void Init(std::shared_ptr<App::ClientData::Prefs::MemberFilter> filter, std::int32_t targetUI);

    // Tab buttons: 1 the member list, 0 the lent member.
    void OnClickTabView(std::int32_t mode);
    void OnClickBack();
    // Stores the tab on the device.
    void ChangeEditMode(Mode mode);

    // A member dropped at a screen point: only over the scene's tagged drop area does it count, as a tap.
    void OnReleaseDraggingUnit(const Member& member, Engine::Vec2 screenPoint);

    const std::shared_ptr<UIUnitEditModel>& Context() const { return context; }
    std::function<void()> EventOnEnd;

    Engine::Ref<UIUnitEditView> view;
    Engine::Ref<UITeamEditHelperController> uiHelper;
    Engine::Ref<MemberScrollList::UIMemberScrollListController> UiMemberList;
    Engine::Ref<UITeamEditMemberInfo> memberInfo;
    Engine::Ref<UI::UIButton> uiBtnBack;

protected:
    void OnDestroy() override;

private:
    void viewInit(UIUnitEditModel& model);
    void switchDispUI(Mode mode);
    // The first owned member of the list's page, when there is one.
    void openHeadMemberInfo();
    void openMemberInfo(std::int32_t memberId);
    void showInPanel(const Member& member);
    // The member panel popup over the scene, one at a time.
    void openMemberInfoMust(std::int32_t memberId);
    // The member after a growth: the teams and the panel follow it.
    void updateMember(const Member& member);
    using ContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;
    // The help once per account: the back button waits for its OK, which reports it seen.
    void showFirstVisitHelp(ContentType content, App::ClientData::TutorialPopup popup);

    std::shared_ptr<UIUnitEditModel> context;
    bool isMemberInfoOpened = false;
    std::int32_t targetUI = 0;
    // The first-visit helps opened on this visit.
    std::set<std::int32_t> helpsOpened;
};

}  // namespace Brevant::Scenes::TeamEdit
