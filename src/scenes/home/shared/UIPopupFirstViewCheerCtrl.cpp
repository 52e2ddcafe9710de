#include "scenes/home/shared/UIPopupFirstViewCheerCtrl.h"

#include <optional>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "network/wire/DorroResError.h"
#include "player/DataManager.h"
#include "scenes/friends/shared/FollowerBoostListController.h"
#include "services/calls/boost/FollowerBoostService.h"

namespace Brevant::Scenes::Home {

UIPopupFirstViewCheerCtrl* UIPopupFirstViewCheerCtrl::Open(ReportCount reportBoostCount) {
    auto* popup = Engine::SceneObject::Create("FirstViewCheer")->AddComponent<UIPopupFirstViewCheerCtrl>();
    popup->reportBoostCount = std::move(reportBoostCount);
    return popup;
}

void UIPopupFirstViewCheerCtrl::OpenOnFirstUseElseList(ReportCount reportBoostCount) {
    using Data::Service::FollowerBoost::FollowerBoostService;
    using ListRes = Friends::FollowerBoostListController::ListRes;
    Core::Manager::DataManager::Instance().Tutorial().OpenFirstViewOriginDialog(
        App::ClientData::Tutorial::FirstViewIndex::FollowerBoost,
        [report = std::move(reportBoostCount)](bool isFirst) {
            if (isFirst) {
                Open(report);
                return;
            }
            FollowerBoostService::GetFollowerBoostList(
                [report](const std::optional<ListRes>& answer) {
                    if (answer) {
                        Friends::FollowerBoostListController::Open(*answer)->OnQuit = report;
                    }
                },
                nullptr);
        });
}

void UIPopupFirstViewCheerCtrl::Close() {
    using Data::Service::FollowerBoost::FollowerBoostService;
    using ListRes = Friends::FollowerBoostListController::ListRes;
    auto report = std::move(reportBoostCount);
    Engine::Destroy(GetSceneObject());
    FollowerBoostService::GetFollowerBoostList(
        [report](const std::optional<ListRes>& answer) {
            if (answer) {
                Friends::FollowerBoostListController::Open(*answer)->OnQuit = report;
            }
        },
        [](const Solvane::Http::DorroResError&, const std::optional<ListRes>&) {});
}

}  // namespace Brevant::Scenes::Home
