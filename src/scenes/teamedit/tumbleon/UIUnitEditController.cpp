/*
 * Drives the character scene's two tabs from the member list, the panel and the tab buttons. Init
 * creates the model and its callback wires the widgets in viewInit; until then there is no
 * context, and the tab clicks and member openings that need it return early. Taps, drops and tab
 * changes all end in openMemberInfo, which fills the panel and, in the helper tab, also asks for
 * that member to become the helper. A long tap goes to a popup instead, guarded by
 * isMemberInfoOpened, and growth from either place returns through updateMember.
 */
#include "scenes/teamedit/tumbleon/UIUnitEditController.h"

#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/tumbleon/UITeamEditHelperController.h"
#include "scenes/teamedit/tumbleon/UITeamEditMemberInfo.h"
#include "scenes/teamedit/tumbleon/UIUnitEditView.h"
#include "ui/popup/UIPopupController.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using Core::Manager::DataManager;
using App::ClientData::TutorialPopup;
using UI::MemberInfomation::UIMemberInfomationController;

// Looks through every hit under the point, not just the topmost, so the tagged ground still counts
// when the panel's texts or pictures lie over it.
bool overTumbleonDropArea(Engine::Vec2 screenPoint) {
    for (const Engine::PointerHit& hit : Engine::CanvasHitTest::RaycastAll(screenPoint)) {
        if (hit.object && hit.object->CompareTag(UIUnitEditModel::SwapTargetTag)) {
            return true;
        }
    }
    return false;
}

void showHelperChanged(bool changed) {
    if (!changed) {
        return;
    }
    if (auto popups = UI::UIPopupController::Instance()) {
        popups->PlayMiniMessage(Localizer::LocalizeUtil::GetString(UIUnitEditController::HelperChangedLabel));
    }
}

}  // namespace

void UIUnitEditController::Init(std::shared_ptr<App::ClientData::Prefs::MemberFilter> filter,
                                std::int32_t firstTargetUI) {
    isMemberInfoOpened = false;
    targetUI = firstTargetUI;
    // The callback holds a Ref and tests it, so an answer that comes after the controller is gone
    // is dropped.
    UIUnitEditModel::Create(DataManager::Instance().Units, std::move(filter),
                            [owner = Engine::Ref<UIUnitEditController>(this)](UIUnitEditModel& model) {
                                if (owner) {
                                    owner->viewInit(model);
                                }
                            });
    if (UiMemberList) {
        UiMemberList->SetIsDraggingChara(false);
    }
}

void UIUnitEditController::viewInit(UIUnitEditModel& model) {
    // Stored before anything else, because ChangeEditMode and openMemberInfo do nothing without a
    // context. The shared pointer also keeps the model alive for the rest of the visit.
    context = model.shared_from_this();
    if (view) {
        view->Init(uiHelper.Get(), UiMemberList.Get());
    }
    if (uiHelper) {
        uiHelper->Init();
    }
    if (UiMemberList) {
        const Engine::Ref<UIUnitEditController> owner(this);
        UiMemberList->Init(
            context->MissionFilter(),
            [owner](std::int32_t memberId) {
                if (owner) {
                    owner->openMemberInfo(memberId);
                }
            },
            nullptr, [owner](std::int32_t memberId) {
                if (owner) {
                    owner->openMemberInfoMust(memberId);
                }
            });
    }
    if (memberInfo) {
        const Engine::Ref<UIUnitEditController> owner(this);
        memberInfo->Init(UiMemberList.Get());
        // The panel's long tap shares openMemberInfoMust with the list's last callback, so one
        // flag keeps both from opening a second popup.
        memberInfo->ActionLongTapMember = [owner](std::int32_t memberId) {
            if (owner) {
                owner->openMemberInfoMust(memberId);
            }
        };
        memberInfo->OnLevelUp = [owner](const Member& member) {
            if (owner) {
                owner->updateMember(member);
            }
        };
    }
    // Every visit opens on the member list.
    ChangeEditMode(Mode::MemberList);
    switchDispUI(context->EditMode());
    // Must follow the switch to the member list: under Mode::Helper, openMemberInfo would also
    // send a helper change, and merely entering the scene could lend out the page's first owned
    // member.
    openHeadMemberInfo();
    showFirstVisitHelp(ContentType::TutorialSterngth, TutorialPopup::TutorialStrength);
}

void UIUnitEditController::ChangeEditMode(Mode mode) {
    if (context) {
        context->SetEditMode(mode);
    }
}

void UIUnitEditController::switchDispUI(Mode mode) {
    ChangeEditMode(mode);
    if (view) {
        view->ShowTab(mode);
    }
}

// A value equal to Mode::MemberList (1) opens the list; 0, like every other value, falls through
// to the helper tab.
void UIUnitEditController::OnClickTabView(std::int32_t mode) {
    if (!context) {
        return;
    }
    if (static_cast<Mode>(mode) == Mode::MemberList) {
        switchDispUI(Mode::MemberList);
        // Fills the panel just when it shows nobody (id 0), so a member already on show stays
        // there when the player returns to this tab.
        if (memberInfo && memberInfo->ShownMemberId() == 0) {
            openHeadMemberInfo();
        }
        showFirstVisitHelp(ContentType::TutorialSterngth, TutorialPopup::TutorialStrength);
        return;
    }
    switchDispUI(Mode::Helper);
    // The mode is already Helper here, so this call also passes the current helper's id to
    // RequestChangeHelper. An id that matches no owned member leaves the panel as it was.
    openMemberInfo(context->HelperMemberMstId());
    showFirstVisitHelp(ContentType::TutorialHelper, TutorialPopup::TutorialHelper);
}

// Looks at the list's current page and stops at the first entry the player owns. With no such
// entry the panel is left unchanged.
void UIUnitEditController::openHeadMemberInfo() {
    if (!UiMemberList || !UiMemberList->Model()) {
        return;
    }
    for (const auto& entry : UiMemberList->CurrentPageMembers()) {
        if (entry.member && entry.member->IsHave) {
            openMemberInfo(entry.member->MemberId());
            return;
        }
    }
}

void UIUnitEditController::openMemberInfo(std::int32_t memberId) {
    Member* member = DataManager::Instance().MemberList().FindById(memberId);
    if (!member || !context) {
        return;
    }
    if (member->IsNew()) {
        // A new member appears in the panel after its mark is cleared. The callback looks it up
        // again by id instead of keeping the pointer, and redraws the list so that the mark goes
        // there too.
        context->NewMemberFlagClear(*member, [owner = Engine::Ref<UIUnitEditController>(this), memberId] {
            Member* cleared = DataManager::Instance().MemberList().FindById(memberId);
            if (owner && cleared) {
                owner->showInPanel(*cleared);
                if (owner->UiMemberList) {
                    owner->UiMemberList->ScrollListRedraw();
                }
            }
        });
    } else {
        showInPanel(*member);
    }
    // Does not wait for the new mark to be cleared; both requests can be under way for the same
    // member.
    if (context->EditMode() == Mode::Helper) {
        context->RequestChangeHelper(memberId, [owner = Engine::Ref<UIUnitEditController>(this)](bool changed) {
            if (owner) {
                showHelperChanged(changed);
            }
        });
    }
}

void UIUnitEditController::showInPanel(const Member& member) {
    if (memberInfo && member.GetMemberMD()) {
        memberInfo->setActiveNodata(false);
        memberInfo->uiSetting(member, *member.GetMemberMD());
    }
}

void UIUnitEditController::openMemberInfoMust(std::int32_t memberId) {
    Member* member = DataManager::Instance().MemberList().FindById(memberId);
    if (isMemberInfoOpened || !member) {
        return;
    }
    // Set before the fade starts, so a second long tap during the fade is refused. Each way out
    // has to clear it again: the failed creation below and the popup's EventOnEnd. Left set, it
    // would also block drops and the back button.
    isMemberInfoOpened = true;
    const Engine::Ref<UIUnitEditController> owner(this);
    UI::SceneChange::Fade(true, [owner, member] {
        UIMemberInfomationController* panel =
            UIMemberInfomationController::Create(member, true, UIMemberInfomationController::Mode::Normal, false);
        // Without a popup, EventOnEnd will never fire, so the fade and the flag are undone here.
        if (!panel) {
            UI::SceneChange::Fade(false, nullptr);
            if (owner) {
                owner->isMemberInfoOpened = false;
            }
            return;
        }
        const Engine::Ref<UIMemberInfomationController> opened(panel);
        // The popup is destroyed even if this controller has gone meanwhile; the flag and the
        // member are touched after the owner check. A null member means there is nothing to
        // refresh.
        panel->EventOnEnd = [owner, opened](const UIMemberInfomationController::MemberPtr& shown) {
            if (opened) {
                Engine::Destroy(opened->GetSceneObject());
            }
            if (!owner) {
                return;
            }
            owner->isMemberInfoOpened = false;
            if (shown) {
                owner->updateMember(*shown);
            }
        };
    });
}

void UIUnitEditController::updateMember(const Member& member) {
    // The growth's answer has updated the player's member; the teams and the panel show that one.
    Member* owned = DataManager::Instance().MemberList().FindById(member.MemberId());
    if (!owned) {
        return;
    }
    if (context) {
        context->UpdateMember(owned);
    }
    // The popup may have grown a member other than the one in the panel: if member 12 grew while
    // the panel shows 7, the teams are updated and the panel keeps 7.
    if (memberInfo && memberInfo->ShownMemberId() == owned->MemberId()) {
        showInPanel(*owned);
    }
}

// The drag state and touch are restored before the early return, so a drop outside the area, or
// during the popup, still ends the drag. A valid drop goes through openMemberInfo, and in the
// helper tab it therefore requests the helper change as a tap does.
void UIUnitEditController::OnReleaseDraggingUnit(const Member& member, Engine::Vec2 screenPoint) {
    if (UiMemberList) {
        UiMemberList->SetIsDraggingChara(false);
        UiMemberList->EnableTouch(true);
        UiMemberList->ResetMemberDraggingState(member);
    }
    if (uiHelper) {
        uiHelper->EnableTouch(true);
    }
    if (isMemberInfoOpened || !overTumbleonDropArea(screenPoint)) {
        return;
    }
    openMemberInfo(member.MemberId());
}

void UIUnitEditController::showFirstVisitHelp(ContentType content, TutorialPopup popup) {
    const auto& opened = DataManager::Instance().OpenedContents();
    const auto type = static_cast<std::int32_t>(content);
    // Its report may still be out when the tab is shown again.
    if (!opened || opened->IsNotified(type) || !helpsOpened.insert(type).second) {
        return;
    }
    if (uiBtnBack) {
        uiBtnBack->SetEnabled(false);
    }
    DataManager::Instance().Tutorial().OpenTutorialDialog(
        popup, false, [owner = Engine::Ref<UIUnitEditController>(this), opened, type] {
            const auto enableBack = [owner] {
                if (owner && owner->uiBtnBack) {
                    owner->uiBtnBack->SetEnabled(true);
                }
            };
            // The same function serves success and failure, so a failed report cannot leave the
            // back button disabled.
            opened->Report(type, enableBack, enableBack);
        });
}

// Ignored from the start of the popup's fade until the popup ends, as the flag covers both.
void UIUnitEditController::OnClickBack() {
    if (!isMemberInfoOpened) {
        Extensions::ActionExtension::SafeCall(EventOnEnd);
    }
}

void UIUnitEditController::OnDestroy() {
    // Releases whatever the scene's callback captured, and keeps a late back click from calling
    // it.
    EventOnEnd = nullptr;
    Component::OnDestroy();
}

}  // namespace Brevant::Scenes::TeamEdit
