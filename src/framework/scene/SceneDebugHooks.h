#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Core::Scene {

// The developer hooks every scene controller offers. Their bodies stay out of the controller template,
// so that a screen does not compile the API client and its codec for hooks it rarely runs.
class SceneDebugHooks {
public:
    // A scene started on its own in development, past the start-up screens, logs in when nobody has.
    static void LoginIfStartedAlone();
    // The debug menu, unless it is hidden; none when hidden or when its template is missing.
    static Engine::Ref<Engine::SceneObject> OpenDebugMenu();
};

}  // namespace Brevant::Core::Scene
