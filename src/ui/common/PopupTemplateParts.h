#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::UI {

// The pieces the popup contents templates of the screens are laid out from: a rectangle `size` big
// centred `offset` from its parent's middle, plain, with a colour, a picture or a left-aligned text, in
// the popups' shared palette.
class PopupTemplateParts {
public:
    // A list row's ground, the mark of the row in effect, what is got, an item's stand-in and the text.
    static constexpr Engine::Color RowColor{0.96f, 0.93f, 0.86f, 1.0f};
    static constexpr Engine::Color NowColor{0.95f, 0.45f, 0.55f, 1.0f};
    static constexpr Engine::Color GetColor{0.35f, 0.70f, 0.40f, 1.0f};
    static constexpr Engine::Color ItemColor{0.85f, 0.75f, 0.35f, 1.0f};
    static constexpr Engine::Color TextColor{0.30f, 0.22f, 0.18f, 1.0f};

    static Engine::LayoutRect* Rect(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                    Engine::Vec2 size) {
        Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(Engine::SceneObject::Create(name, parent));
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        return rect;
    }
    // A sprite of one colour, for the grounds and icons a picture list of a template stands in for.
    static std::shared_ptr<Engine::Sprite> Plain(Engine::Color colour) {
        return Engine::Sprite::Whole(std::make_shared<Engine::Texture>(4, 4, Engine::Color32::From(colour)));
    }
    static Engine::ImageWidget* Image(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                      Engine::Vec2 size, Engine::Color color) {
        auto* image = Rect(name, parent, offset, size)->GetSceneObject()->AddComponent<Engine::ImageWidget>();
        image->SetColor(color);
        return image;
    }
    static Engine::TextWidget* Text(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                    Engine::Vec2 size, int fontSize, Engine::Color color = TextColor) {
        auto* text = Rect(name, parent, offset, size)->GetSceneObject()->AddComponent<Engine::TextWidget>();
        Engine::TextStyle style = text->Style();
        style.size = fontSize;
        style.color = color;
        style.alignment = Engine::TextAlignment::MiddleLeft;
        text->SetStyle(style);
        return text;
    }
    // A text that lets taps through to what lies under it, laid out as told.
    static Engine::TextWidget* Label(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                     Engine::Vec2 size, int fontSize, Engine::TextAlignment alignment) {
        Engine::TextWidget* label = Text(name, parent, offset, size, fontSize);
        Engine::TextStyle style = label->Style();
        style.alignment = alignment;
        label->SetStyle(style);
        label->SetHitTarget(false);
        return label;
    }
    // The text laid out in the middle of its rectangle.
    static Engine::TextWidget* Centred(Engine::TextWidget* text) {
        Engine::TextStyle style = text->Style();
        style.alignment = Engine::TextAlignment::MiddleCenter;
        text->SetStyle(style);
        return text;
    }
    // Every text under `contents`, laid on a popup's light plate, in the popups' ink.
    static void InkTexts(Engine::SceneObject& contents) {
        for (Engine::TextWidget* text : contents.GetComponentsInChildren<Engine::TextWidget>(true)) {
            Engine::TextStyle style = text->Style();
            style.color = TextColor;
            text->SetStyle(style);
        }
    }
    // An item's picture, shown in the stand-in colour until its image is set.
    static UIImageRootObject* Picture(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                      Engine::Vec2 size) {
        auto* shown = Image(name, parent, offset, size, ItemColor);
        auto* root = shown->GetSceneObject()->AddComponent<UIImageRootObject>();
        root->templateImage = shown;
        root->isInstantiate = false;
        return root;
    }
    // A bar that only shows a value from 0 to 1: a track with a fill drawn over the part the value covers.
    static Engine::SliderWidget* Gauge(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                       Engine::Vec2 size, Engine::Color track, Engine::Color filled) {
        Engine::SceneObject* ground = Image(name, parent, offset, size, track)->GetSceneObject();
        Engine::LayoutRect* fill = Rect("Fill", ground->GetTransform(), {}, {0.0f, 0.0f});
        fill->SetAnchorMin({0.0f, 0.0f});
        fill->SetAnchorMax({1.0f, 1.0f});
        fill->GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(filled);
        auto* slider = ground->AddComponent<Engine::SliderWidget>();
        slider->SetInteractable(false);
        slider->SetFillRect(fill);
        slider->SetRange(0.0f, 1.0f);
        return slider;
    }
};

}  // namespace Brevant::UI
