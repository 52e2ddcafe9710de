#pragma once

#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"

namespace Brevant::Scenes::Puzzle {

// The puzzle scene's one page. The scene controller runs the whole play, so the page adds nothing to
// the base and the scene's build places none.
class PageMainScenePuzzle
    : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {};

}  // namespace Brevant::Scenes::Puzzle
