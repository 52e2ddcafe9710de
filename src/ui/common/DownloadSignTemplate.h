#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// The download sign, made like the busy sign and centred on the screen.
class DownloadSignTemplate {
public:
    static void Build(Engine::SceneObject& root);
};

}  // namespace Brevant::UI
