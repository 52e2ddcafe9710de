#pragma once

#include <string>

namespace Brevant::Scenes::Loading {

// Builds the "SceneLoading" scene: its controller over the progress bar and text in the normal and the
// collaboration layout, the intro movie on its own canvas, the profile row and the small characters.
class SceneLoadingBuilder {
public:
    static constexpr const char* SceneName = "SceneLoading";

    // moviePath: the intro movie among the built-in files.
    static void Build(const std::string& moviePath);
};

}  // namespace Brevant::Scenes::Loading
