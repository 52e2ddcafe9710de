#pragma once

#include <functional>

#include "framework/base/BaseSingletonComponent.h"
#include "framework/scene/SceneSwitch.h"

namespace Brevant::Scenes::Tutorial {

// The beginner tutorial's progress, made on the root object by the start-up; it has no start-up work
// of its own.
class TutorialManager : public Core::Manager::BaseSingletonComponent<TutorialManager> {
public:
    using SceneLevel = Core::Scene::SceneSwitch::SceneLevel;

    // Runs the tutorial's part on that scene, then onFinish. Once the tutorial has ended it does nothing
    // and never calls onFinish. No scene has guided screens yet, so a part ends as it starts.
    void ExectionTutorial(SceneLevel level, std::function<void()> onFinish);
};

}  // namespace Brevant::Scenes::Tutorial
