#include "scenes/teamedit/shared/PageTeamEditController.h"

#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/ScreenScaler.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "assets/soundmanager/SoundManager.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/shared/PageCardEditController.h"
#include "scenes/teamedit/shared/PageTeamEditView.h"
#include "scenes/teamedit/shared/UITeamEditMember.h"
#include "scenes/teamedit/shared/UITeamEditTeamController.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "scenes/teamedit/shared/UIPopupTeamDecisionTemplate.h"
#include "ui/widgets/SceneChange.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using UI::PopupTemplateParts;
using Unit = App::ClientData::Unit;

constexpr Engine::Vec2 ReferenceSize{750.0f, 1334.0f};
constexpr Engine::Color PageColor{0.93f, 0.9f, 0.96f, 1.0f};
constexpr Engine::Color DoneColor{0.96f, 0.56f, 0.2f, 1.0f};
// Over the screen that opened it, under the popups.
constexpr int SortingOrder = 5;

// The page as far as it goes: over the whole screen, taking its taps, with its heading and the button that
// ends the editing.
void buildPage(Engine::SceneObject& root, PageTeamEditController& page) {
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = root.AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetReferenceSize(ReferenceSize);
    root.AddComponent<Engine::CanvasHitTest>();
    Engine::Transform* at = Engine::LayoutRect::Ensure(&root)->GetTransform();
    PopupTemplateParts::Image("Ground", at, {}, ReferenceSize, PageColor);
    PopupTemplateParts::Text("Heading", at, {0.0f, 560.0f}, {600.0f, 70.0f}, 34)
        ->SetText(Localizer::LocalizeUtil::GetString("UnitEdit_0013"));
    PopupTemplateParts::Image("DoneButton", at, {0.0f, -460.0f}, {300.0f, 110.0f}, DoneColor)
        ->GetSceneObject()
        ->AddComponent<UI::UIButton>()
        ->Clicked.Connect([owner = Engine::Ref<PageTeamEditController>(&page)] {
            if (!owner) {
                return;
            }
            if (owner->ShowsHomeButton()) {
                owner->OnQuit();
            } else {
                owner->OnClickBack();
            }
        });
}

// The popups the page opens, for as long as it is open.
void addPopupAssets(Engine::SceneObject& root) {
    auto* popups = Engine::SceneObject::Create("TeamEditPopupAssets", root.GetTransform())
                       ->AddComponent<Core::PellamMC::MCSceneAssets>();
    popups->DirectoryName = UIPopupTeamDecisionTemplate::Directory;
    popups->Assets = {UIPopupTeamDecisionTemplate::Make()};
}

std::int32_t memberIdAt(const Unit& unit, std::int32_t position) {
    const App::ClientData::Member* member = unit.Members[static_cast<std::size_t>(position)];
    return member ? member->MemberId() : 0;
}

}  // namespace

PageTeamEditController* PageTeamEditController::Open(Args args) {
    Engine::SceneObject* root = Engine::SceneObject::Create("PageTeamEdit");
    auto* page = root->AddComponent<PageTeamEditController>();
    buildPage(*root, *page);
    page->uiTeam = Engine::SceneObject::Create("Team", root->GetTransform())->AddComponent<UITeamEditTeamController>();
    page->editView = root->AddComponent<PageTeamEditView>();
    Engine::SceneObject* cardPage = Engine::SceneObject::Create("CardEdit", root->GetTransform());
    page->cardEditController = cardPage->AddComponent<PageCardEditController>();
    page->editView->objCardEdit = {Engine::Ref<Engine::SceneObject>(cardPage)};
    addPopupAssets(*root);
    page->Init(std::move(args));
    return page;
}

void PageTeamEditController::Init(Args args) {
    arguments = std::move(args);
    if (editView) {
        editView->ChangeViewMode(PageTeamEditView::ViewMode::TeamList);
        editView->SetActiveBackButton(!ShowsHomeButton());
    }
    UIUnitEditModel::Create(Core::Manager::DataManager::Instance().Units, arguments.Filter,
                            [owner = Engine::Ref<PageTeamEditController>(this)](UIUnitEditModel& model) {
                                if (!owner) {
                                    return;
                                }
                                owner->context = model.shared_from_this();
                                if (owner->uiTeam) {
                                    owner->uiTeam->Init(owner->context, [owner](std::int32_t direction) {
                                        if (owner) {
                                            owner->SlideUnit(direction);
                                        }
                                    });
                                }
                            });
}

void PageTeamEditController::OnClickSave() {
    if (!context) {
        return;
    }
    const bool isOther = context->IsOtherTeamEditted();
    if (const Unit* ng = UIPopupTeamDecisionController::FirstNgTeam(context->ChangeUnitList())) {
        const std::int32_t leader = memberIdAt(*ng, Unit::IndexLeader);
        const std::int32_t support1 = memberIdAt(*ng, Unit::IndexSupport1);
        const std::int32_t support2 = memberIdAt(*ng, Unit::IndexSupport2);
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
    const bool isOther = context->IsOtherTeamEditted();
    context->Save(
        [owner = Engine::Ref<PageTeamEditController>(this), mode, memberID1, memberID2, memberID3, isOther] {
            if (owner) {
                owner->saveShown = false;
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
    context->NewMemberFlagClear(member, [owner = Engine::Ref<PageTeamEditController>(this), position, shown,
                                         &member] {
        if (owner) {
            owner->changeHasMember(position, shown, member);
        }
    });
}

void PageTeamEditController::changeHasMember(std::int32_t b, std::int32_t shown, Member& member) {
    Unit& team = context->EditingTeam();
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

void PageTeamEditController::ReleaseUnitMember(Member& member, std::int32_t index, UITeamEditMember* slot,
                                               const Action& onFail) {
    endDrag();
    if (!isMemberInfoOpened && context && slot && slot->MemberId != member.MemberId()) {
        swapUnitMember(index, slot->MemberIndex);
        return;
    }
    Extensions::ActionExtension::SafeCall(onFail);
}

void PageTeamEditController::swapUnitMember(std::int32_t a, std::int32_t b) {
    Unit& team = context->EditingTeam();
    team.Swap(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
    team.SwapCard(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
    edited(true);
}

void PageTeamEditController::edited(bool isSwap) {
    saveShown = context->IsChange();
    if (UiMemberList) {
        UiMemberList->SetUnit(&context->EditingTeam(), isSwap);
    }
}

void PageTeamEditController::OnClickTeamMember(UITeamEditMember& slot) {
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSelect);
    selectTeamMember = Engine::Ref<UITeamEditMember>(&slot);
    if (editView) {
        editView->ChangeViewMode(PageTeamEditView::ViewMode::MemberEdit);
    }
}

void PageTeamEditController::OnClickCard(UITeamEditMember& slot) {
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSelect);
    selectTeamMember = Engine::Ref<UITeamEditMember>(&slot);
    if (cardEditController) {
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
    saveShown = context->IsChange();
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

void PageTeamEditController::confirmMoveTab(Action onYes) {
    UI::UIDialogYesNo::Open(ConfirmationText(*context), Localizer::LocalizeUtil::GetString("Common_Yes"),
                            std::move(onYes), Localizer::LocalizeUtil::GetString("Common_No"), nullptr);
}

void PageTeamEditController::OnClickBack() {
    if (isMemberInfoOpened) {
        return;
    }
    if (!context || !context->IsChange()) {
        End();
        return;
    }
    confirmMoveTab([owner = Engine::Ref<PageTeamEditController>(this)] {
        if (owner && owner->context) {
            owner->context->ResetUnitMember();
            owner->edited(false);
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
    auto toHome = [] {
        Core::Manager::ScreenTransitionManager::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::Home, 0, true);
    };
    if (!context || !context->IsChange()) {
        toHome();
        return;
    }
    confirmMoveTab([owner = Engine::Ref<PageTeamEditController>(this), toHome] {
        if (owner && owner->context) {
            owner->context->ResetUnitMember();
            owner->edited(false);
        }
        toHome();
    });
}

}  // namespace Brevant::Scenes::TeamEdit
