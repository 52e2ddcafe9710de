#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Core::Scene {

// Builds the contents of a title popup as one column of lines from the top: texts, input fields and
// labelled buttons, each the column's width, their texts in the popup layer's style. The root links to
// its frame and takes the column's height.
class TitlePopupColumn {
public:
    static constexpr float Width = 520.0f;

    explicit TitlePopupColumn(Engine::SceneObject& root);

    // A button's click reaches the component's handler while the component lives.
    template <class T>
    static std::function<void()> Bound(T* component, void (T::*handler)()) {
        return [self = Engine::Ref<T>(component), handler] {
            if (self) {
                (self.Get()->*handler)();
            }
        };
    }

    // A line under parent, by default the root; a block (below) keeps the column's places.
    Engine::TextWidget* Text(const char* name, const std::string& text, float height = 56.0f,
                             Engine::SceneObject* parent = nullptr);
    Engine::TextField* Field(const char* name);
    UI::UIButton* Button(const char* name, const std::string& label, std::function<void()> onClick);
    // An object over the whole column whose lines can be shown and hidden together.
    Engine::SceneObject* Block(const char* name);

private:
    Engine::SceneObject* line(const char* name, float height, Engine::SceneObject* parent);

    Engine::SceneObject& root;
    // The popup layer's text style, centred, in the frames' text colour.
    Engine::TextStyle style;
    float top;
};

}  // namespace Brevant::Core::Scene
