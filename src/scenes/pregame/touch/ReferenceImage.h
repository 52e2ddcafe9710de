#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"

namespace Brevant::App::PreGame {

// Holds one image set on a template, for the code that finds it by this component.
class ReferenceImage : public Engine::Component {
public:
    Engine::Ref<Engine::ImageWidget> Image;
};

}  // namespace Brevant::App::PreGame
