#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "framework/startup/PageSceneBootView.h"

namespace Brevant::Core::Scene {

// The first screen of a run: stores the screen's size, shows the logo pages one after another and
// then switches to the opening. Without logo pages it switches at once.
class SceneBootController : public SceneBaseController<SceneBase, SceneBaseView> {
public:
    std::vector<Engine::Ref<PageSceneBootView>> pageView;
    int32_t step = 0;

protected:
    void init(int pageIndex, std::shared_ptr<SceneArgs> args) override;

private:
    static void SetScrennSize();
    void nextDisp();
    void show();
};

}  // namespace Brevant::Core::Scene
