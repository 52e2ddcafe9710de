#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Brevant::UI {

// "PreGameScene/UIDialogEventPlayGuide", the event play guide's contents: a carousel one page wide
// whose pages each hold one picture, hidden until it has arrived.
class EventPlayGuideTemplate {
public:
    static constexpr float PageWidth = 560.0f;
    static constexpr float PageHeight = 640.0f;

    static std::shared_ptr<Engine::Template> Make();
    static void Build(Engine::SceneObject& root);
    static void BuildPage(Engine::SceneObject& page);
};

}  // namespace Brevant::UI
