#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "scenes/draws/PageGachaMainController.h"
#include "scenes/draws/PageGachaTopController.h"
#include "scenes/draws/SceneGachaArgs.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::Gacha {

// The member draw screen: the open draws as banners on its top page, one draw at a time on its main
// page, where it is played, and the way back home from the top page. It opens on the draw its arguments
// name when the list holds it, else on the top page. During the beginner tutorial it runs the guided
// draw's one button in place of the pages: the draw advances the tutorial's step in place of a draw
// request and shows the member the first draw gave, and the way home is the one button left.
class SceneGachaController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    using Args = SceneGachaArgs;
    using ListRecord = PageGachaMainModel::ListRecord;
    enum class PageType { Top = 0, Gacha = 1 };
    static constexpr const char* SceneName = "SceneGacha";
    static constexpr const char* DrawLabel = "Gacha_Draw";
    static constexpr const char* QuitLabel = "Gacha_Quit";

    static void Build();

    // Shows `draw` on the main page, then runs `then`.
    void OnGoToGacha(const ListRecord& draw, std::int32_t getListTime, const std::function<void()>& then);
    void OnClickChangePage(PageType type);
    // The guided draw's press.
    void OnGachaPlayButtonClicked();
    // Back to Home.
    void OnQuit();

    std::shared_ptr<Args> Arguments() const { return arguments; }
    PageType CurrentPage() const { return currentPage; }

    Engine::Ref<UI::UIButton> drawButton;
    Engine::Ref<UI::UIButton> quitButton;
    Engine::Ref<PageGachaTopController> gachaTopController;
    Engine::Ref<PageGachaMainController> gachaMainController;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;

private:
    void showTutorialDraw();
    void showPages();
    void onBackToTop();

    std::shared_ptr<Args> arguments;
    PageType currentPage = PageType::Top;
    bool isDrawing = false;
};

}  // namespace Brevant::Scenes::Gacha
