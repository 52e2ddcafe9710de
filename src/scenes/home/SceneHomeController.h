#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::Home {

// The Home scene's controller, as far as it is built: it announces itself to the scene switch, keeps the
// page and the arguments it was opened with, and leads into the pre-game of a stage, by its play button
// or, once, at a stage the run was started with.
class SceneHomeController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    static constexpr const char* SceneName = "SceneHome";
    static constexpr const char* PlayLabel = "Home_Play";

    int Page() const { return page; }
    const std::shared_ptr<Core::Scene::SceneArgs>& Args() const { return args; }

    // The stage whose pre-game the next Home opens by itself; 0 for none. Taken by the first Home only.
    static void SetStartStage(std::int32_t stageId);
    // Opens the pre-game of the stage's missions, or of the first stage with missions for 0. An unknown
    // stage, or none at all, is logged and leaves Home as it is.
    bool OpenPreGame(std::int32_t stageId = 0);

    Engine::Ref<UI::UIButton> playButton;

    static void Build();

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;

private:
    Engine::Routine openStartStage(std::int32_t stageId);

    int page = 0;
    std::shared_ptr<Core::Scene::SceneArgs> args;
};

}  // namespace Brevant::Scenes::Home
