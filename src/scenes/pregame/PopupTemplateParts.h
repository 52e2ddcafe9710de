#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::App::PreGame {

// The pieces the pre-game's popup contents templates are laid out from: a rectangle `size` big centred
// `offset` from its parent's middle, plain or with a colour or a left-aligned text.
class PopupTemplateParts {
public:
    static Engine::LayoutRect* Rect(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                    Engine::Vec2 size) {
        Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(Engine::SceneObject::Create(name, parent));
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        return rect;
    }
    static Engine::ImageWidget* Image(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                      Engine::Vec2 size, Engine::Color color) {
        auto* image = Rect(name, parent, offset, size)->GetSceneObject()->AddComponent<Engine::ImageWidget>();
        image->SetColor(color);
        return image;
    }
    static Engine::TextWidget* Text(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                    Engine::Vec2 size, int fontSize, Engine::Color color) {
        auto* text = Rect(name, parent, offset, size)->GetSceneObject()->AddComponent<Engine::TextWidget>();
        Engine::TextStyle style = text->Style();
        style.size = fontSize;
        style.color = color;
        style.alignment = Engine::TextAlignment::MiddleLeft;
        text->SetStyle(style);
        return text;
    }
};

}  // namespace Brevant::App::PreGame
