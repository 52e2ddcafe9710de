#pragma once

#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::Scenes::Tutorial {

// The beginner tutorial's progress, made on the root object by the start-up; it has no start-up work
// of its own. Its steps come with the tutorial's own screens.
class TutorialManager : public Core::Manager::BaseSingletonComponent<TutorialManager> {};

}  // namespace Brevant::Scenes::Tutorial
