#pragma once

#include <memory>

#include "assets/movie/MoviePlayer.h"
#include "engine/core/Ref.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"

namespace Brevant::Core::Scene {

// The second screen of a run: plays the opening movie, then switches to the title. On the very first
// run it plays nothing and switches after a moment, as the loading screen plays the introduction then.
class SceneOpeningController : public SceneBaseController<SceneBase, SceneBaseView> {
public:
    static constexpr float FirstRunSwitchDelay = 0.1f;

    Engine::Ref<MoviePlayer> player;

    // For the screen's skip control; ignored while a scene switch runs.
    void OnSkip();

protected:
    void init(int pageIndex, std::shared_ptr<SceneArgs> args) override;

private:
    static void onMovieEnd();
};

}  // namespace Brevant::Core::Scene
