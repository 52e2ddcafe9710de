#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"

namespace Brevant::Scenes::Home {

class PageMainWhatsStarlumeController;

// The character introduction scene: the two idol groups' panels and the member information popup. Its
// curtain opens once every character's profile picture has come; the back button and the back key lead
// to Home. Nothing is asked of the server.
class SceneWhatsStarlumeController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    static constexpr const char* SceneName = "SceneWhatsStarlume";

    static void Build();

    // Home's first page, with the curtain; nothing while a switch is under way.
    void OnBackClicked();

    Engine::Ref<PageMainWhatsStarlumeController> pageController;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;
    // Closes the member information popup when it is open, else leaves for Home.
    void onBackKey() override;

private:
    Engine::Routine openCurtainWhenInitialized();
};

}  // namespace Brevant::Scenes::Home
