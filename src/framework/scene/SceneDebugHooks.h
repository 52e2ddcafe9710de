#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/stage/PuzzleDebugFigures.h"

namespace Brevant::Core::Scene {

// The game's only way to its developer tools: the hooks every scene controller offers, and what the
// screens and the login ask of the tools. The bodies are defined beside the tools, at the top of the
// order, and stay out of the controller template, so that a screen does not compile the API client and
// its codec for hooks it rarely runs.
class SceneDebugHooks {
public:
    // A scene started on its own in development, past the start-up screens, logs in when nobody has.
    static void LoginIfStartedAlone();
    // The debug menu, unless it is hidden; none when hidden or when its template is missing.
    static Engine::Ref<Engine::SceneObject> OpenDebugMenu();
    // The developers' panel on its options tab, in developer builds only.
    static void OpenOptionsPanel();
    // Whether the developers marked this device as one of their machines.
    static bool IsDeveloperMachine();
    // The puzzle's developer read-out, made from its template under the parent, and what shows a frame
    // of the play on it; in developer builds only, none in others. The view goes with its parent.
    using PuzzleDebugView = std::function<void(const Scenes::Puzzle::PuzzleDebugFigures&)>;
    static PuzzleDebugView OpenPuzzleDebugView(Engine::Transform* parent);
};

}  // namespace Brevant::Core::Scene
