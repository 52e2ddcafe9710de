#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::App::PreGame {

// One dot of a page indicator: lit on the page shown, unlit on the others.
class UIPager : public Engine::Component {
public:
    void SetActive(bool isSelected);

    Engine::Ref<Engine::SceneObject> imageHolderOn;
    Engine::Ref<Engine::SceneObject> imageHolderOff;
};

}  // namespace Brevant::App::PreGame
