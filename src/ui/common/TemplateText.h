#pragma once

#include "engine/core/Color.h"
#include "engine/text/TextStyle.h"

namespace Engine {
class SceneObject;
class TextWidget;
}  // namespace Engine

namespace Brevant::UI {

// The labels of the parts built in code, in the application's default font.
class TemplateText {
public:
    static Engine::TextStyle Style(int size, Engine::TextAlignment alignment, Engine::Color color);
    // A label filling `object`'s rectangle.
    static Engine::TextWidget* Add(Engine::SceneObject& object, int size, Engine::TextAlignment alignment,
                                   Engine::Color color = Engine::Color::White());
};

}  // namespace Brevant::UI
