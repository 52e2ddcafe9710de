#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "scenes/draws/PageGachaMainModel.h"
#include "scenes/draws/SceneGachaArgs.h"
#include "scenes/draws/shared/buttons/GachaButtons.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::Gacha {

// The member draw screen. So far the least of it: the draws it was opened on, the way back home, and
// either the cost buttons of the first draw listed, played through PageGachaMainModel, or during the
// beginner tutorial the guided draw's one button: the draw advances the tutorial's step in place of a
// draw request and shows the member the first draw gave, and the way home is the one button left.
class SceneGachaController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    using Args = SceneGachaArgs;
    static constexpr const char* SceneName = "SceneGacha";
    static constexpr const char* DrawLabel = "Gacha_Draw";
    static constexpr const char* QuitLabel = "Gacha_Quit";

    static void Build();

    // The main page's draw press, in its tutorial form.
    void OnGachaPlayButtonClicked();
    // Back to Home.
    void OnQuit();

    std::shared_ptr<Args> Arguments() const { return arguments; }

    Engine::Ref<UI::UIButton> drawButton;
    Engine::Ref<UI::UIButton> quitButton;
    Engine::Ref<GachaButtons> gachaButtons;
    // The draw the cost buttons play; none during the tutorial or without a draw.
    const std::shared_ptr<PageGachaMainModel>& Model() const { return model; }

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;

private:
    void showTutorialDraw();
    void showFirstDraw();

    std::shared_ptr<Args> arguments;
    std::shared_ptr<PageGachaMainModel> model;
    bool isDrawing = false;
};

}  // namespace Brevant::Scenes::Gacha
