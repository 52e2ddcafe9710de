#include "scenes/friends/shared/FollowerBoostListController.h"

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "network/wire/DorroResError.h"
#include "services/calls/boost/FollowerBoostService.h"

namespace Brevant::Scenes::Friends {

FollowerBoostListController* FollowerBoostListController::Open(ListRes listAnswer) {
    auto* popup =
        Engine::SceneObject::Create("FollowerBoostList")->AddComponent<FollowerBoostListController>();
    popup->logic.Init(std::make_shared<FollowerBoostListModel>(FollowerBoostListModel::Make(std::move(listAnswer))));
    popup->logic.SetSort();
    return popup;
}

void FollowerBoostListController::Close() {
    using Data::Service::FollowerBoost::FollowerBoostService;
    auto onQuit = std::move(OnQuit);
    OnQuit = nullptr;
    Engine::Destroy(GetSceneObject());
    FollowerBoostService::GetFollowerBoostCount(
        [onQuit](const std::optional<CountRes>& answer) {
            if (answer && onQuit) {
                onQuit(*answer);
            }
        },
        [](const Solvane::Http::DorroResError&, const std::optional<CountRes>&) {});
}

}  // namespace Brevant::Scenes::Friends
