#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// The contents of the options popup ("Menu/UIPopupOption"): two tab toggles over the game page (three
// volume sliders from 0 to 10 with their steps, the default button, the skill toggles) and the push page
// (the four notice toggles), each control bound to its handler.
class OptionTemplate {
public:
    static std::shared_ptr<Engine::Asset> Make();
    static void Build(Engine::SceneObject& root);
};

}  // namespace Brevant::UI
