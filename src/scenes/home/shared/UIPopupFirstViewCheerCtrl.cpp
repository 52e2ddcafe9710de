/*
 * Shows the explanation popup in a frame that is prepared first and opened later. Open fills the
 * frame data and holds it, OnStart loads the pictures, and OnUpdate keeps asking the held frame to
 * open until they are in. When a report callback was given, closing the frame leads on to the
 * boost list, which hands the callback on as its own quit action.
 */
#include "scenes/home/shared/UIPopupFirstViewCheerCtrl.h"

#include <optional>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/AboutTwitterTexture.h"
#include "engine/scene/SceneObject.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/NetworkManager.h"
#include "network/wire/DorroResError.h"
#include "player/DataManager.h"
#include "scenes/friends/shared/FollowerBoostListController.h"
#include "services/calls/boost/FollowerBoostService.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Home {

UIPopupFirstViewCheerCtrl* UIPopupFirstViewCheerCtrl::Open(ReportCount reportBoostCount) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    auto* popup = copy ? copy->GetComponent<UIPopupFirstViewCheerCtrl>() : nullptr;
    // A copy that lacks this component, or has no popup layer to go to, is refused here so that it
    // does not stay behind. Without a copy there is nothing to refuse.
    if (!popup || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, PrefabPath);
        }
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    // An empty callback sets no close action, so closing then requests no list.
    if (reportBoostCount) {
        data.actionClose = [report = std::move(reportBoostCount)] { openList(report); };
    }
    popup->frame.Hold(std::move(data));
    return popup;
}

void UIPopupFirstViewCheerCtrl::OpenOnFirstUseElseList(ReportCount reportBoostCount) {
    Core::Manager::DataManager::Instance().Tutorial().OpenFirstViewOriginDialog(
        App::ClientData::Tutorial::FirstViewIndex::FollowerBoost,
        [report = std::move(reportBoostCount)](bool isFirst) {
            // Both ways reach the list: at the first use through the explanation's close action,
            // later directly.
            if (isFirst) {
                Open(report);
            } else {
                openList(report);
            }
        });
}

// A refused list opens nothing and reports nothing.
void UIPopupFirstViewCheerCtrl::openList(ReportCount report) {
    using Data::Service::FollowerBoost::FollowerBoostService;
    using ListRes = Friends::FollowerBoostListController::ListRes;
    FollowerBoostService::GetFollowerBoostList(
        [report = std::move(report)](const std::optional<ListRes>& answer) {
            if (answer) {
                Friends::FollowerBoostListController::Open(*answer)->OnQuit = report;
            }
        },
        [](const Solvane::Http::DorroResError&, const std::optional<ListRes>&) {});
}

void UIPopupFirstViewCheerCtrl::OnStart() {
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        // Without an asset manager the empty list takes the same failure path as a load that
        // brought nothing.
        onPictures({});
        return;
    }
    assets->AboutTwitterTexture()->LoadSprites(
        [self = Engine::Ref<UIPopupFirstViewCheerCtrl>(this)](
            const std::vector<std::shared_ptr<Engine::Sprite>>& loaded) {
            // The load can finish after the popup was destroyed; its pictures are then ignored.
            if (self) {
                self->onPictures(loaded);
            }
        });
}

void UIPopupFirstViewCheerCtrl::onPictures(const std::vector<std::shared_ptr<Engine::Sprite>>& loaded) {
    // Both pictures are needed, so a single one counts as failure too. The frame is then never
    // told that its pictures are in.
    if (loaded.size() < 2) {
        Debug::LogWarning("UIPopupFirstViewCheerCtrl: the cheering boost's pictures did not come");
        if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
            assets->StopAllLoadProcess();
        }
        Core::Manager::NetworkManager::NotifyLogout(nullptr);
        return;
    }
    pictures = {loaded[0], loaded[1]};
    ouen1->SetSprite(pictures[0]);
    ouen2->SetSprite(pictures[1]);
    message->SetText(Localizer::LocalizeUtil::GetString(MessageKey));
    // Comes last, so the sprites and the text are in place before OnUpdate can open the frame.
    frame.PicturesIn();
}

// The frame opens once both pictures are in, so that it never shows an empty one.
void UIPopupFirstViewCheerCtrl::OnUpdate() {
    // False means the held frame cannot be opened, and the contents are destroyed with it.
    if (!frame.OpenWhenReady()) {
        Engine::Destroy(GetSceneObject());
    }
}

void UIPopupFirstViewCheerCtrl::Close() {
    if (UI::UIPopupFramePrefab* shown = frame.Frame()) {
        shown->Close();
        return;
    }
    // No frame is shown yet, so the held one is dropped before its contents are destroyed, and its
    // close action is not run from here.
    frame.Drop();
    Engine::Destroy(GetSceneObject());
}

void UIPopupFirstViewCheerCtrl::OnDestroy() {
    // Either widget may be unset or already gone at this point. The sprites are taken off the
    // widgets before this object gives up its own share of them.
    if (ouen1) {
        ouen1->SetSprite(nullptr);
    }
    if (ouen2) {
        ouen2->SetSprite(nullptr);
    }
    pictures.clear();
}

}  // namespace Brevant::Scenes::Home
