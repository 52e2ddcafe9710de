#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/navigation/SceneArgs.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"

namespace Brevant::Scenes::BrightwingShop {

class PageOffLineCollectionBook;

// The collection book the title opens without a login, "SceneCollectionBook": its one page is the
// offline book. The title loads it by name, outside the screen transitions; it opens its own curtain,
// and the back key leaves for the title.
class SceneCollectionBookController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    struct Args : Core::Scene::SceneArgs {};
    static constexpr const char* SceneName = "SceneCollectionBook";

    static void Build();

    void onQuit();

    Engine::Ref<PageOffLineCollectionBook> collectionController;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;
    void onBackKey() override { onQuit(); }
};

}  // namespace Brevant::Scenes::BrightwingShop
