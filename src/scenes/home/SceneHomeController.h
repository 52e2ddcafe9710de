#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "foundation/defines/GameDefine.h"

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

    using Mode = Define::GameDefine::GameMode;

    // The stage whose pre-game the next Home opens by itself; 0 for none. Taken by the first Home only.
    static void SetStartStage(std::int32_t stageId);
    // The game mode whose pre-game the next Home opens by itself (a stage alone opens its missions);
    // None for none. Taken with the stage.
    static void SetStartMode(Mode mode);
    // Runs the stage's prepare chain and opens the pre-game of its missions, or of the first stage with
    // missions for 0. An unknown stage, or none at all, is logged and leaves Home as it is, and so does a
    // refused prepare.
    bool OpenPreGame(std::int32_t stageId = 0);
    // The same for the modes whose stage the server names: score attack, the macaron and tower events.
    bool OpenModePreGame(Mode mode);

    Engine::Ref<UI::UIButton> playButton;

    static void Build();

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override;

private:
    Engine::Routine openStartPlace(Mode mode, std::int32_t stageId);

    int page = 0;
    std::shared_ptr<Core::Scene::SceneArgs> args;
};

}  // namespace Brevant::Scenes::Home
