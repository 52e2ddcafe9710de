#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "scenes/draws/SceneBrigthwingShopArgs.h"
#include "scenes/draws/card/PageBrightwingTopController.h"
#include "scenes/draws/card/PageBrigthwingShopGachaController.h"
#include "scenes/draws/card/SceneBrigthwingShopLogic.h"

namespace Brevant::UI {
class UIButton;
class UIHeaderController;
}  // namespace Brevant::UI

namespace Brevant::Scenes::BrightwingShop {

// The card shop "SceneBrightwingShop": the top page with the open card draws as banners, the draw page
// of one draw, and the collection book, in one scene. The top page waits for the open draws; a list
// that cannot be had shows its error and the player goes back home.
class SceneBrigthwingShopController
    : public Core::Scene::SceneBaseController<SceneBrigthwingShopLogic, Core::Scene::SceneBaseView> {
public:
    using Args = SceneBrigthwingShopArgs;
    using PageType = Args::PageType;
    using ListRecord = Data::Record::CardGacha::CardGachaListRecord;
    static constexpr const char* SceneName = "SceneBrightwingShop";

    static void Build();

    void OnClickChangePage(PageType pageType);
    void OnGoToGacha(const ListRecord& record, std::int32_t getListTime);
    void onBackToTop();
    void checkGachaTime();
    void onQuit();
    PageType CurrentPage() const { return currentPage; }

    Engine::Ref<PageBrightwingTopController> topController;
    Engine::Ref<PageBrigthwingShopGachaController> gachaController;
    Engine::Ref<Engine::SceneObject> collectionPage;  // the collection book's place
    Engine::Ref<UI::UIHeaderController> header;
    Engine::Ref<UI::UIButton> quitButton;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;
    void onBackKey() override { onQuit(); }

private:
    void showPage(PageType pageType);
    void reloadTop();
    static Engine::Routine changePage(Engine::Ref<SceneBrigthwingShopController> self, PageType pageType);

    PageType currentPage = PageType::Top;
};

}  // namespace Brevant::Scenes::BrightwingShop
