#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::Scenes::Events::Macaron {

// The count shown over the macaron page's gauge while a row counts up: "total/max".
struct CountUpObject {
    Engine::Ref<Engine::SceneObject> Root;
    Engine::Ref<Engine::TextWidget> TextTotal;
    Engine::Ref<Engine::TextWidget> TextMax;
};

}  // namespace Brevant::Scenes::Events::Macaron
