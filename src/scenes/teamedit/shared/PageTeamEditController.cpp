/*
 * Runs the team editor page: Open builds the objects, Init asks for the model, and viewInit
 * connects the team view and the member list to it. A drag begins in StartDraggingMember; letting
 * go changes the editing team in the model, and edited then brings the team view, the save button,
 * the list and the large slots up to date. The model in context is empty until it is ready, so the
 * public actions that edit, save or leave check it first. Callbacks that touch the page later hold
 * a Ref to it and test that before use.
 */
#include "scenes/teamedit/shared/PageTeamEditController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "assets/soundmanager/SoundManager.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/shared/PageCardEditController.h"
#include "scenes/teamedit/shared/PageMemberEditView.h"
#include "scenes/teamedit/shared/PageTeamEditTemplate.h"
#include "scenes/teamedit/shared/PageTeamEditView.h"
#include "scenes/teamedit/shared/UIDraggingMember.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"
#include "scenes/teamedit/shared/UITeamEditTeamController.h"
#include "scenes/teamedit/shared/UITeamEditTeamView.h"
#include "ui/popup/UIPopupController.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using Unit = App::ClientData::Unit;

// An empty position gives id 0. The position is not range checked, so callers pass the Unit index
// constants.
std::int32_t memberIdAt(const Unit& unit, std::int32_t position) {
    const App::ClientData::Member* member = unit.Members[static_cast<std::size_t>(position)];
    return member ? member->MemberId() : 0;
}

}  // namespace

PageTeamEditController* PageTeamEditController::Open(Args args) {
    Engine::SceneObject* root = Engine::SceneObject::Create("PageTeamEdit");
    auto* page = root->AddComponent<PageTeamEditController>();
    // Build comes before Init, because Init sets the mode on editView and viewInit fills uiTeam
    // and UiMemberList, which Build assigns.
    PageTeamEditTemplate::Build(*root, *page);
    page->Init(std::move(args));
    return page;
}

void PageTeamEditController::Init(Args args) {
    arguments = std::move(args);
    if (editView) {
        editView->ChangeViewMode(PageTeamEditView::ViewMode::TeamList);
        editView->SetActiveBackButton(!ShowsHomeButton());
    }
    // The page may be gone by the time the model is ready, so the callback tests its Ref before
    // going on.
    UIUnitEditModel::Create(Core::Manager::DataManager::Instance().Units, arguments.Filter,
                            [owner = Engine::Ref<PageTeamEditController>(this)](UIUnitEditModel& model) {
                                if (!owner) {
                                    return;
                                }
                                owner->viewInit(model);
                            });
}

void PageTeamEditController::viewInit(UIUnitEditModel& model) {
    // Taking shared ownership here keeps the model alive after the ready callback has returned.
    context = model.shared_from_this();
    const Engine::Ref<PageTeamEditController> owner(this);
    // One drag start serves both the team's slots and the member list; the index tells them apart
    // when the member is let go.
    auto dragStart = [owner](Member& member, Engine::Vec2 at, std::int32_t index, const Action& onFail) {
        if (owner) {
            owner->StartDraggingMember(member, at, index, onFail);
        }
    };
    if (uiTeam) {
        uiTeam->Init(context, nullptr, dragStart, [owner](std::int32_t direction) {
            if (owner) {
                owner->SlideUnit(direction);
            }
        });
    }
    if (UiMemberList) {
        UiMemberList->Init(
            context->MissionFilter(), OnTapMemberList,
            [dragStart](Member* member, Engine::Vec2 at) {
                if (member) {
                    // A list member has no slot to return to, so it starts with FromMemberList
                    // (-1) and without an onFail.
                    dragStart(*member, at, FromMemberList, nullptr);
                }
            },
            nullptr);
        UiMemberList->SetUnit(&context->EditingTeam(), false);
    }
}

void PageTeamEditController::OnTapMemberList(std::int32_t) {
    if (auto popups = UI::UIPopupController::Instance()) {
        popups->PlayMiniMessage(TapMemberListText);
    }
}

void PageTeamEditController::showSave() {
    // Before the model is ready this counts as no change and the button stays hidden.
    saveShown = context && context->IsChange();
    if (uiTeam) {
        uiTeam->EnableSaveBtn(saveShown);
    }
}

void PageTeamEditController::OnClickSave() {
    if (!context) {
        return;
    }
    const bool isOther = context->IsOtherTeamEditted();
    // The check covers all changed teams, not just the one on show, so the warning may name a team
    // the player has paged away from.
    if (const Unit* ng = UIPopupTeamDecisionController::FirstNgTeam(context->ChangeUnitList())) {
        const std::int32_t leader = memberIdAt(*ng, Unit::IndexLeader);
        const std::int32_t support1 = memberIdAt(*ng, Unit::IndexSupport1);
        const std::int32_t support2 = memberIdAt(*ng, Unit::IndexSupport2);
        // The ids are captured by value, so the decision popup after a Yes names the same team as
        // the warning.
        UIPopupTeamDecisionController::Open(
            Mode::Warning, leader, support1, support2, isOther,
            [owner = Engine::Ref<PageTeamEditController>(this), leader, support1, support2] {
                if (owner) {
                    owner->save(Mode::Decision, leader, support1, support2);
                }
            },
            nullptr);
        return;
    }
    const Unit& shown = context->EditingTeam();
    save(Mode::Decision, memberIdAt(shown, Unit::IndexLeader), memberIdAt(shown, Unit::IndexSupport1),
         memberIdAt(shown, Unit::IndexSupport2));
}

void PageTeamEditController::save(Mode mode, std::int32_t memberID1, std::int32_t memberID2,
                                  std::int32_t memberID3) {
    // Read before the save starts and carried along, so the popup describes the edits that were
    // sent.
    const bool isOther = context->IsOtherTeamEditted();
    context->Save(
        [owner = Engine::Ref<PageTeamEditController>(this), mode, memberID1, memberID2, memberID3, isOther] {
            // Only the save button needs the page; the popup and the curtain's image change run
            // even if the page has gone.
            if (owner) {
                owner->showSave();
            }
            UIPopupTeamDecisionController::Open(mode, memberID1, memberID2, memberID3, isOther, nullptr, nullptr);
            if (Engine::Ref<UI::SceneChange> curtain = UI::SceneChange::Instance()) {
                curtain->ImageChange();
            }
        },
        // The edits stay on the page, to be saved again.
        [](const Solvane::Http::DorroResError& error) {
            Debug::LogWarning("PageTeamEditController: the teams were not saved: " + error.reason);
        });
}

void PageTeamEditController::End() {
    Extensions::ActionExtension::SafeCall(EventOnEnd);
}

void PageTeamEditController::OnDestroy() {
    EventOnEnd = nullptr;
}

// Takes the drag lock: a second drag is refused until endDrag clears the flag. The list is told
// and stops taking touches, so the finger moves the member and not the list.
bool PageTeamEditController::CreateDraggingMember(Member&, std::int32_t) {
    if (!context || isDraggingChara || isMemberInfoOpened) {
        return false;
    }
    isDraggingChara = true;
    if (UiMemberList) {
        UiMemberList->SetIsDraggingChara(true);
        UiMemberList->EnableTouch(false);
    }
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeTeamSetStart);
    return true;
}

void PageTeamEditController::StartDraggingMember(Member& member, Engine::Vec2 worldPos2, std::int32_t index,
                                                 const Action& onFail) {
    if (!CreateDraggingMember(member, index)) {
        return;
    }
    if (!editView || !editView->prefabDragMember || !editView->nodeDragMember) {
        return;
    }
    Engine::SceneObject* made = editView->prefabDragMember->Instantiate(editView->nodeDragMember.Get());
    // Sets the scale back to one, whatever scale the new object got when it was put under the drag
    // node.
    made->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* dragging = made->GetComponent<UIDraggingMember>();
    const Engine::Ref<PageTeamEditController> owner(this);
    dragging->Init(
        editView->camera_, member, worldPos2,
        [owner, index, onFail](Member& dropped, Engine::Vec2 screenPoint) {
            if (!owner) {
                return;
            }
            // The slot is looked up at the moment of the drop and is null when the finger is over
            // none; both release methods handle that.
            UITeamEditMember* slot = UIUnitEditModel::CheckHitRaycast(screenPoint);
            if (index == FromMemberList) {
                owner->OnReleaseDraggingUnit(dropped, slot);
            } else {
                owner->ReleaseUnitMember(dropped, index, slot, onFail);
            }
        },
        [owner] { return owner && owner->isMemberInfoOpened; });
}

// Undoes what CreateDraggingMember set. Both release methods call it first, so a drop that changes
// nothing still frees the page for the next drag.
void PageTeamEditController::endDrag() {
    isDraggingChara = false;
    if (UiMemberList) {
        UiMemberList->SetIsDraggingChara(false);
        UiMemberList->EnableTouch(true);
    }
}

void PageTeamEditController::OnReleaseDraggingUnit(Member& member, UITeamEditMember* slot) {
    endDrag();
    if (UiMemberList) {
        // Done before the early returns below, so the list member leaves its dragged state
        // wherever it was dropped.
        UiMemberList->ResetMemberDraggingState(member);
    }
    if (isMemberInfoOpened || !context) {
        return;
    }
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeTeamSetEnd);
    if (!slot) {
        return;
    }
    // The slot may be redrawn by the time the server answers; only what it showed counts.
    const std::int32_t position = slot->MemberIndex;
    const std::int32_t shown = slot->MemberId;
    if (!member.IsNew()) {
        changeHasMember(position, shown, member);
        return;
    }
    // The drop waits until the new mark is cleared. The member is captured by reference and has to
    // stay alive until then.
    context->NewMemberFlagClear(member, [owner = Engine::Ref<PageTeamEditController>(this), position, shown,
                                         &member] {
        if (owner) {
            owner->changeHasMember(position, shown, member);
        }
    });
}

// Settles a drop by where the member already stands. With members 10, 20, 30, dropping 30 on
// position 0 finds a = 2 and swaps positions 2 and 0; dropping 40 finds no index and replaces 10.
void PageTeamEditController::changeHasMember(std::int32_t b, std::int32_t shown, Member& member) {
    Unit& team = context->EditingTeam();
    // Dropped on its own slot: the team stays as it is and no edit is reported, but the list is
    // set again.
    if (shown == member.MemberId()) {
        if (UiMemberList) {
            UiMemberList->SetUnit(&team, false);
        }
        return;
    }
    const std::int32_t a = team.Index(member.MemberId());
    if (a >= 0 && a != b) {
        swapUnitMember(a, b);
        return;
    }
    // The cards of the position stay there, now the new member's.
    team.ChangeMember(b, &member);
    edited(false);
}

// Drops back on the same member, outside a slot, or while the member panel is open all end in
// onFail, so the slot that started the drag can restore itself.
void PageTeamEditController::ReleaseUnitMember(Member& member, std::int32_t index, UITeamEditMember* slot,
                                               const Action& onFail) {
    endDrag();
    if (!isMemberInfoOpened && context && slot && slot->MemberId != member.MemberId()) {
        swapUnitMember(index, slot->MemberIndex);
        return;
    }
    Extensions::ActionExtension::SafeCall(onFail);
}

// Members and cards are swapped separately, so both calls are needed for the cards to travel with
// their member. The indices are cast to unsigned and must not be negative; changeHasMember checks
// that for its own.
void PageTeamEditController::swapUnitMember(std::int32_t a, std::int32_t b) {
    Unit& team = context->EditingTeam();
    team.Swap(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
    team.SwapCard(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
    edited(true);
}

// The team view is updated before the large slots, because those copy from its slots and would
// otherwise show the team as it was before the edit. Needs context when there is a member list.
void PageTeamEditController::edited(bool isSwap) {
    if (uiTeam) {
        uiTeam->UpdateMember(true);
    }
    showSave();
    if (UiMemberList) {
        UiMemberList->SetUnit(&context->EditingTeam(), isSwap);
    }
    if (memberEditView && uiTeam && uiTeam->view && editView &&
        editView->CurrentMode() == PageTeamEditView::ViewMode::MemberEdit) {
        memberEditView->SetUI(uiTeam->view->GetMemberUiList());
    }
}

void PageTeamEditController::redrawAll() {
    if (uiTeam) {
        uiTeam->UpdateAll();
    } else {
        // With no team view to redraw, the save button and the list are still brought up to date.
        edited(false);
    }
}

void PageTeamEditController::OnClickTeamMember(UITeamEditMember& slot) {
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSelect);
    if (memberEditView && uiTeam && uiTeam->view) {
        // SetUI makes the large slots on the first tap, so it has to precede InitDrag, which goes
        // through the slots that exist.
        memberEditView->SetUI(uiTeam->view->GetMemberUiList());
        const Engine::Ref<PageTeamEditController> owner(this);
        memberEditView->InitDrag([owner](Member& member, Engine::Vec2 at, std::int32_t index, const Action& onFail) {
            if (owner) {
                owner->StartDraggingMember(member, at, index, onFail);
            }
        });
    }
    selectTeamMember = Engine::Ref<UITeamEditMember>(&slot);
    if (editView) {
        editView->ChangeViewMode(PageTeamEditView::ViewMode::MemberEdit);
    }
}

void PageTeamEditController::OnClickCard(UITeamEditMember& slot) {
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSelect);
    selectTeamMember = Engine::Ref<UITeamEditMember>(&slot);
    if (cardEditController) {
        // Each tap on a card replaces the close callback, which leads back through
        // OnClickBackTeamList and its member panel check.
        cardEditController->Init([owner = Engine::Ref<PageTeamEditController>(this)] {
            if (owner) {
                owner->OnClickBackTeamList();
            }
        });
    }
    if (editView) {
        editView->ChangeViewMode(PageTeamEditView::ViewMode::CardEdit);
    }
}

void PageTeamEditController::OnClickBackTeamList() {
    if (isMemberInfoOpened) {
        return;
    }
    selectTeamMember = nullptr;
    if (editView) {
        editView->ChangeViewMode(PageTeamEditView::ViewMode::TeamList);
    }
}

void PageTeamEditController::SlideUnit(std::int32_t direction) {
    if (!context) {
        return;
    }
    context->ChangeEditingTeam(direction);
    // The button depends on changes in the whole model, so it is worked out again after paging.
    showSave();
    if (UiMemberList) {
        UiMemberList->SetUnit(&context->EditingTeam(), false);
    }
}

std::string PageTeamEditController::ConfirmationText(UIUnitEditModel& model) {
    if (const Unit* changed = model.ChangedTeam()) {
        return Localizer::LocalizeUtil::GetString("UnitEdit_0032", changed->Id);
    }
    return Localizer::LocalizeUtil::GetString("UnitEdit_0000");
}

// Needs a ready model, which both callers check. No has no callback, so the edits and the page
// stay as they are.
void PageTeamEditController::confirmMoveTab(Action onYes) {
    UI::UIDialogYesNo::Open(ConfirmationText(*context), Localizer::LocalizeUtil::GetString("Common_Yes"),
                            std::move(onYes), Localizer::LocalizeUtil::GetString("Common_No"), nullptr);
}

void PageTeamEditController::OnClickBack() {
    if (isMemberInfoOpened) {
        return;
    }
    // A model that is not ready counts as unchanged, so the page can be left while it is still
    // being made.
    if (!context || !context->IsChange()) {
        End();
        return;
    }
    // Yes does not call End: it drops the edits and redraws, and the next press on back finds no
    // change and leaves.
    confirmMoveTab([owner = Engine::Ref<PageTeamEditController>(this)] {
        if (owner && owner->context) {
            owner->context->ResetUnitMember();
            owner->redrawAll();
        }
    });
}


bool PageTeamEditController::ShowsHomeButton() const {
    return arguments.TargetUI == static_cast<std::int32_t>(App::PreGame::ScenePreGameArgs::EFirstTargetUI::UnitEdit);
}

void PageTeamEditController::OnQuit() {
    if (isMemberInfoOpened) {
        return;
    }
    // Captures nothing of the page, so the switch to Home also works from the dialog after the
    // page has gone.
    auto toHome = [] {
        Core::Manager::ScreenTransitionManager::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::Home, 0, true);
    };
    if (!context || !context->IsChange()) {
        toHome();
        return;
    }
    confirmMoveTab([owner = Engine::Ref<PageTeamEditController>(this), toHome] {
        // The edits are dropped before the switch, so the model does not keep them while the scene
        // changes.
        if (owner && owner->context) {
            owner->context->ResetUnitMember();
            owner->redrawAll();
        }
        toHome();
    });
}

}  // namespace Brevant::Scenes::TeamEdit
