/*
 * Drives the title selection popup. Open builds the model from the server's titles and opens the
 * popup; once the scroll is ready, a routine waits for loading to end and binds the rows. A picked
 * cell arrives in onSelected, which moves the model's cursor and redraws the rows. Both buttons
 * first pass a suspend hook that holds the close until the requests have succeeded, and onClose
 * then reports the result. A position counts in the grid on show, full or owned-only, so handlers
 * turn it into a title through shownCell.
 */
#include "scenes/friends/profile/ProfileUserTitleController.h"

#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/TitleIconTexture.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/wire/DorroResError.h"
#include "services/calls/profile/ProfileService.h"
#include "services/calls/profile/ProfileUpdateTitleNewService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Scenes::Profile::ProfileUserTitle {

using Localizer::LocalizeUtil;
using Data::Service::Profile::ProfileService;
using Data::Service::Profile::ProfileUpdateTitleNewService;

ProfileUserTitleController* ProfileUserTitleController::Open(
    const Data::TypeMap::Profile::ProfileGetTitleDataRes& titles) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    auto* controller = copy ? copy->GetComponent<ProfileUserTitleController>() : nullptr;
    if (!controller || !controller->view || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, PrefabPath);
        }
        return nullptr;
    }
    // The model cannot be copied, so it is built in place. The handlers use it without a check, so
    // it must exist before the popup opens.
    controller->model.emplace(titles.getTitle.titles);
    // An empty grid has SelectedIndex 0 but no title there, and the explanation is then left as it
    // was.
    if (auto* shown = controller->model->GetTitleData(controller->model->SelectedIndex)) {
        controller->view->SetExplanation(*shown);
    }
    const Engine::Ref<ProfileUserTitleController> self(controller);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString(TitleKey);
    data.strButtonYes = LocalizeUtil::GetString(DecideKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    // Both buttons share this action; they differ in the hook that runs before it, where Decide
    // also asks for the title change.
    const auto close = [self] {
        if (self) {
            self->onClose();
        }
    };
    data.actionYes = close;
    data.actionClose = close;
    // The popup goes on closing only when proceed is called; a hook that returns without calling
    // it keeps the popup open.
    data.onYesSuspend = [self](std::function<void()> proceed) {
        if (self) {
            self->onYesSuspend(std::move(proceed));
        }
    };
    data.onCloseSuspend = [self](std::function<void()> proceed) {
        if (self) {
            self->onNoSuspend(std::move(proceed));
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        return nullptr;
    }
    if (controller->view->gotTitleToggle) {
        controller->view->gotTitleToggle->ValueChanged.Connect([self](bool on) {
            if (self) {
                self->OnToggleGotTitle(on);
            }
        });
    }
    return controller;
}

// The sign and isWaitingLoads go on together, since OnDestroy reads the flag to know whether the
// sign is still up.
void ProfileUserTitleController::OnInitializedScroll(UI::CommonUIList& scroll) {
    model->Scroll = Engine::Ref<UI::CommonUIList>(&scroll);
    UI::LoadingSign::SetEnable(true);
    isWaitingLoads = true;
    StartRoutine(fillWhenLoaded(Engine::Ref<ProfileUserTitleController>(this)));
}

// The rows are filled once the pictures asked for so far have come, so that the grid appears whole.
Engine::Routine ProfileUserTitleController::fillWhenLoaded(Engine::Ref<ProfileUserTitleController> self) {
    while (true) {
        const auto assets = Core::Manager::AssetManager::SharedInstance();
        // Without an asset manager there is nothing to wait for, and the rows are bound at once.
        if (!assets || !assets->IsAnyLoading()) {
            break;
        }
        co_yield nullptr;
    }
    // The wait can outlast the controller, so self is tested before a member is touched; OnDestroy
    // has already taken the sign down in that case.
    if (!self) {
        co_return;
    }
    self->bindRows();
    self->isWaitingLoads = false;
    UI::LoadingSign::SetEnable(false);
}

// Each row gets its callback before StartList, so that the line numbers handed out from then on
// reach setScroll. Clearing the list first keeps a second call from holding a row twice.
void ProfileUserTitleController::bindRows() {
    const Engine::Ref<ProfileUserTitleController> self(this);
    view->lists.clear();
    for (auto* row : model->Scroll->GetSceneObject()->GetComponentsInChildren<ScrollListItemProfileUserTitle>(true)) {
        view->lists.emplace_back(row);
        row->OnUpdateNumber = [self](int line, ScrollListItemProfileUserTitle& shown) {
            if (self) {
                self->setScroll(line, shown);
            }
        };
    }
    model->Scroll->StartList(model->LineCount());
}

void ProfileUserTitleController::setScroll(int line, ScrollListItemProfileUserTitle& row) {
    const Engine::Ref<ProfileUserTitleController> self(this);
    const auto cells = isDisplayGotTitle ? model->GetGotTitleDataLine(line) : model->GetTitleDataLine(line);
    row.SetLine(cells, line, [self](int position, bool on, const std::function<void()>& done) {
        if (self) {
            self->onSelected(position, on, done);
        }
    });
    if (isDisplayGotTitle) {
        row.SetSoundEnabled(false);
    }
}

// The same position can mean two titles: with owned titles in cells 1 and 4, position 1 is cell 1
// in the full grid but cell 4 in the owned-only one.
ProfileUserTitleModel::TiTleData* ProfileUserTitleController::shownCell(int position) {
    return isDisplayGotTitle ? model->GetGotTitleData(position) : model->GetTitleData(position);
}

void ProfileUserTitleController::onSelected(int position, bool on, const std::function<void()>& done) {
    ProfileUserTitleModel::TiTleData* cell = shownCell(position);
    if (on && cell) {
        // The cursor moves in the model before the redraw, because the cells take their toggle
        // state from IsCursorOn. The icon's isIntended flag keeps toggles set during a redraw from
        // coming back here as new picks.
        model->SetSelect(*cell, position);
        view->SetExplanation(*cell);
        refreshRows();
    }
    if (popup) {
        // A locked title can hold the cursor and show its explanation, but Decide works only for
        // an owned one.
        popup->SetActiveButtonYesInteractable(on && cell && cell->IsGot());
    }
    Extensions::ActionExtension::SafeCall(done);
}

// The cursor left another cell, which may be on screen.
void ProfileUserTitleController::refreshRows() {
    for (const auto& row : view->lists) {
        // No line of the grid has a negative number, so such a row has nothing to redraw.
        if (row && row->Number >= 0) {
            setScroll(row->Number, *row);
        }
    }
}

void ProfileUserTitleController::setSounds(bool enabled) {
    for (const auto& row : view->lists) {
        if (row) {
            row->SetSoundEnabled(enabled);
        }
    }
}

void ProfileUserTitleController::OnToggleGotTitle(bool on) {
    // The flag changes before ResetList, so that rows filled by the reset read from the new grid.
    isDisplayGotTitle = on;
    setSounds(false);
    if (model->Scroll) {
        model->Scroll->ResetList(on ? model->GotCount : model->LineCount());
    }
    const Engine::Ref<ProfileUserTitleController> self(this);
    // With on = false the cursor stays where it is; the call turns Decide off and then runs the
    // callback that brings the sounds back. SelectedIndex still counts in the grid it was picked
    // in, so a new pick has to come before Decide.
    onSelected(0, false, [self] {
        if (self) {
            self->setSounds(true);
        }
    });
}

void ProfileUserTitleController::onYesSuspend(std::function<void()> close) {
    using Res = Data::TypeMap::Profile::ProfileChangeTitleDataRes;
    ProfileUserTitleModel::TiTleData* chosen = shownCell(model->SelectedIndex);
    // Touch is off while an earlier request runs, so a second press ends here, sends nothing and
    // leaves the popup open.
    if (!chosen || !context().TouchEnable()) {
        return;
    }
    context().SetTouchEnable(false);
    const Engine::Ref<ProfileUserTitleController> self(this);
    const std::int32_t id = chosen->MstId();
    ProfileService::RequestChangeTitle(
        id,
        [self, id, close = std::move(close)](const std::optional<Res>&) mutable {
            if (self) {
                // Set only when the server has taken the title, so a plain cancel reports -1. If
                // the request for the new marks then fails, the id stays, and a later cancel still
                // reports it.
                self->model->ChangedMstId = id;
                self->clearNewMarks(std::move(close));
            }
        },
        [self](const Solvane::Http::DorroResError& error, const std::optional<Res>&) {
            if (self) {
                self->refused(error.reason);
            }
        });
}

// Cancelling changes no title, but the new titles picked during the visit are still sent before
// the popup goes.
void ProfileUserTitleController::onNoSuspend(std::function<void()> close) {
    if (!context().TouchEnable()) {
        return;
    }
    context().SetTouchEnable(false);
    clearNewMarks(std::move(close));
}

void ProfileUserTitleController::clearNewMarks(std::function<void()> close) {
    using Res = Data::TypeMap::Profile::ProfileUpdateTitleNewDataRes;
    // With no new title picked, the popup closes without a request. Otherwise close runs only on
    // success; after a failure the list is kept, so either button sends the same ids again.
    if (model->SelectTitleMstIdList.empty()) {
        close();
        return;
    }
    const Engine::Ref<ProfileUserTitleController> self(this);
    ProfileUpdateTitleNewService::UpdateTitleNew(
        model->SelectTitleMstIdList,
        [close = std::move(close)](const std::optional<Res>&) { close(); },
        [self](const Solvane::Http::DorroResError& error, const std::optional<Res>&) {
            if (self) {
                self->refused(error.reason);
            }
        });
}

// The popup stays for another try or a cancel.
void ProfileUserTitleController::refused(const std::string& reason) {
    Debug::LogError("ProfileUserTitleController: " + reason);
    context().SetTouchEnable(true);
    UI::UIDialogOk::Open(reason, nullptr);
}

// OnQuit is emptied before it runs, so it is called at most once.
void ProfileUserTitleController::onClose() {
    Extensions::ActionExtension::SafeCall(std::exchange(OnQuit, nullptr), model->ChangedMstId);
}

// Cancels the title pictures still loading, if the asset manager is still there, and takes the
// loading sign down when the routine has not got that far.
void ProfileUserTitleController::OnDestroy() {
    if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
        assets->TitleIcon()->CancelAllLoad();
    }
    if (isWaitingLoads) {
        UI::LoadingSign::SetEnable(false);
    }
    OnQuit = nullptr;
}

}  // namespace Brevant::Scenes::Profile::ProfileUserTitle
