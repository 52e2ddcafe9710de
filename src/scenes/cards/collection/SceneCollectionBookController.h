#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"

namespace Brevant::Scenes::BrightwingShop {

class PageOffLineCollectionBook;

// The collection book the title opens without a login, "SceneCollectionBook": its one page, built from
// the device's cache of the last login's list, with the card shop's music. Leaving it goes back to the
// title.
class SceneCollectionBookController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    static constexpr const char* SceneName = "SceneCollectionBook";
    // The page's object below the scene's root.
    static constexpr const char* PagePath = "Page_CollectionBook";

    static void Build();
    void onQuit();

    Engine::Ref<PageOffLineCollectionBook> collectionController;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;
    // The page's back: a mini category's grid returns to the big list, else the book is left.
    void onBackKey() override;
};

}  // namespace Brevant::Scenes::BrightwingShop
