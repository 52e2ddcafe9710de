/*
 * Builds the popup for newly earned titles, fills its list and reports its closing. Open hands a
 * copied template to the popup layer as contents, with an actionClose that leads back to onClose.
 * The list calls OnInitializedScroll, which ties each row to the model and starts the list, so the
 * model must exist by then. Closing runs OnQuit at most once.
 */
#include "scenes/friends/shared/ProfileGetTitleController.h"

#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/TitleIconTexture.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/wire/DorroResError.h"
#include "network/wire/DorroUserInfo.h"
#include "scenes/friends/profile/ProfileSelfController.h"
#include "services/calls/profile/ProfileService.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Friends {

ProfileGetTitleController* ProfileGetTitleController::Open(Titles titles) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    auto* controller = copy ? copy->GetComponent<ProfileGetTitleController>() : nullptr;
    if (!controller || !controller->view || !UI::UIPopupController::Instance()) {
        // The copy is made before the checks, so any failure here still has it to hand to refuse;
        // with no copy there is nothing to refuse.
        if (copy) {
            refuse(copy, PrefabPath);
        }
        return nullptr;
    }
    // The model reads the titles before the next line moves them away, and it is filled before the
    // frame opens because the list's callbacks dereference it.
    controller->model.emplace(titles);
    controller->titles = std::move(titles);
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.actionClose = [self = Engine::Ref<ProfileGetTitleController>(controller)] {
        if (self) {
            self->onClose();
        }
    };
    controller->frame = UI::UIPopupController::Instance()->OpenPopup(std::move(data));
    if (!controller->frame) {
        return nullptr;
    }
    return controller;
}

void ProfileGetTitleController::OnInitializedScroll(UI::CommonUIList& scroll) {
    model->Scroll = Engine::Ref<UI::CommonUIList>(&scroll);
    const Engine::Ref<ProfileGetTitleController> self(this);
    // Each row gets its callback before StartList, so a row asked to show a line already knows
    // where to fetch it.
    for (auto* row : scroll.GetSceneObject()->GetComponentsInChildren<ScrollListItemProfileGetTitle>(true)) {
        row->OnUpdateNumber = [self](int line, ScrollListItemProfileGetTitle& shown) {
            if (self) {
                shown.SetLine(self->model->GetLine(line));
            }
        };
    }
    scroll.StartList(model->LineCount());
}

// Neither callback captures this popup, so a late answer can't touch a destroyed controller. An
// answer without a value opens nothing, and a failure is only logged.
void ProfileGetTitleController::OnClickSetTitle() {
    using Answer = Data::TypeMap::Profile::ProfileGetProfileDataRes;
    Data::Service::Profile::ProfileService::RequestProfile(
        Solvane::Http::DorroUserInfo::UserId(),
        [](const std::optional<Answer>& answer) {
            if (answer) {
                Profile::ProfileSelf::ProfileSelfController::Open(answer->getProfile);
            }
        },
        [](const Solvane::Http::DorroResError& error, const std::optional<Answer>&) {
            Debug::LogError("ProfileGetTitleController: the own profile did not come: " + error.reason);
        });
}

void ProfileGetTitleController::Close() {
    if (frame) {
        frame->Close();
    }
}

void ProfileGetTitleController::onClose() {
    context().SetTouchEnable(false);
    // The exchange empties OnQuit before the call, so a second close has no callback left to run.
    Extensions::ActionExtension::SafeCall(std::exchange(OnQuit, nullptr));
}

void ProfileGetTitleController::OnDestroy() {
    if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
        assets->TitleIcon()->CancelAllLoad();
    }
    // Destruction without a close drops the callback instead of running it.
    OnQuit = nullptr;
}

}  // namespace Brevant::Scenes::Friends
