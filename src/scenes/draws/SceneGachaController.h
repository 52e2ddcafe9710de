#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "scenes/draws/SceneGachaArgs.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::Gacha {

// The member draw screen. So far the least of it: the draws it was opened on, one draw button and the
// way back home. During the beginner tutorial it runs the guided draw: the draw advances the tutorial's
// step in place of a draw request and shows the member the first draw gave, and the way home is the one
// button left. Outside the tutorial the draw button only says that the draw screen is still to come.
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

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;

private:
    void showTutorialDraw();

    std::shared_ptr<Args> arguments;
    bool isDrawing = false;
};

}  // namespace Brevant::Scenes::Gacha
