/*
 * Checks teams for pairs that may not play together, and opens the popup that warns of one or
 * confirms a save. Open instantiates the contents, hands them to the popup layer with callbacks
 * chosen by mode, and fills in the view only once the layer has accepted them. In Decision mode
 * closing leads through OnClickOK to the caller's action; in Warning mode the frame holds the
 * caller's actions directly.
 */
#include "scenes/teamedit/shared/UIPopupTeamDecisionController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "storage/master/queries/MemberMstTableExtension.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using Data::TypeMap::MasterData::MemberMstTableExtension;
using Frame = UI::UIPopupFramePrefabBase;

bool isNgPair(const App::ClientData::Member* member, const App::ClientData::Member* partner) {
    if (!member || !partner) {
        return false;
    }
    // The row stays in a local so that the raw pointer taken from it remains valid during the
    // call.
    const auto row = member->GetMemberMD();
    return MemberMstTableExtension::IsNgMember(row.get(), partner->PersonalId());
}

}  // namespace

bool UIPopupTeamDecisionController::HasNgMember(const Unit& unit) {
    return isNgPair(unit.Leader(), unit.Support1()) || isNgPair(unit.Leader(), unit.Support2()) ||
           isNgPair(unit.Support1(), unit.Support2());
}

const UIPopupTeamDecisionController::Unit* UIPopupTeamDecisionController::FirstNgTeam(
    const std::vector<Unit*>& units) {
    // Null entries are passed over, and list order decides which team is returned when several
    // qualify.
    for (const Unit* unit : units) {
        if (unit && HasNgMember(*unit)) {
            return unit;
        }
    }
    return nullptr;
}

UIPopupTeamDecisionController* UIPopupTeamDecisionController::Open(Mode mode, std::int32_t memberID1,
                                                                   std::int32_t memberID2, std::int32_t memberID3,
                                                                   bool isOtherTeamEditted, Action didOK,
                                                                   Action didNo) {
    const auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    const Engine::Ref<UI::UIPopupController> layer = UI::UIPopupController::Instance();
    if (!contents || !layer) {
        Debug::LogWarning(std::string("UIPopupTeamDecisionController: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* popup = copy->GetComponent<UIPopupTeamDecisionController>();
    if (!popup || !popup->view) {
        Debug::LogWarning(std::string("UIPopupTeamDecisionController: unusable ") + PrefabPath);
        // The copy exists by now but no popup layer has taken it, so a failure from here on has to
        // destroy it before returning null.
        Engine::Destroy(copy);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.objPopupContents = copy;
    if (mode == Mode::Decision) {
        data.popupMode = Frame::EnumPopupMode::Normal;
        // The closure tests its reference before use, since the popup may be gone by the time the
        // frame closes.
        data.actionClose = [self = Engine::Ref<UIPopupTeamDecisionController>(popup)] {
            if (self) {
                self->OnClickOK();
            }
        };
    } else {
        data.popupMode = Frame::EnumPopupMode::YesNo;
        // Copied rather than moved, because didOK is still needed for onOK at the end.
        data.actionYes = didOK;
        data.actionClose = std::move(didNo);
    }
    if (!layer->OpenPopup(std::move(data))) {
        Engine::Destroy(copy);
        return nullptr;
    }
    popup->view->SetUI(memberID1, memberID2, memberID3,
                       Localizer::LocalizeUtil::GetString(mode == Mode::Decision ? DecisionKey : WarningKey),
                       isOtherTeamEditted);
    popup->onOK = std::move(didOK);
    return popup;
}

// The frame has begun closing with the popup in it: what is left is to take no more touches and go on.
void UIPopupTeamDecisionController::OnClickOK() {
    context().SetTouchEnable(false);
    // Emptying onOK before the call leaves a second click nothing to run, and the local keeps the
    // action alive even if it destroys this popup.
    Action ok = std::move(onOK);
    onOK = nullptr;
    Extensions::ActionExtension::SafeCall(ok);
}

void UIPopupTeamDecisionController::OnDestroy() {
    onOK = nullptr;
    UIController::OnDestroy();
}

}  // namespace Brevant::Scenes::TeamEdit
