#pragma once

#include <memory>
#include <utility>

#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"

namespace Brevant::Scenes::Home {

// The Home scene's controller, as far as it is built: it announces itself to the scene switch and keeps
// the page and the arguments it was opened with.
class SceneHomeController
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    static constexpr const char* SceneName = "SceneHome";

    int Page() const { return page; }
    const std::shared_ptr<Core::Scene::SceneArgs>& Args() const { return args; }

    static void Build();

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> sceneArgs) override {
        SceneBaseController::init(pageIndex, sceneArgs);
        page = pageIndex;
        args = std::move(sceneArgs);
    }

private:
    int page = 0;
    std::shared_ptr<Core::Scene::SceneArgs> args;
};

}  // namespace Brevant::Scenes::Home
