#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI {

// The contents of a plain message dialog: one block of text, at least as high as the text.
class UIPopupInnerText : public Engine::Component {
public:
    // Fills a new object as the text contents template has it, its text drawn in the style.
    static void Build(Engine::SceneObject& root, const Engine::TextStyle& style);

    // The block keeps its width and grows to the text's height; it never shrinks.
    void SetUI(const std::string& str);
    const std::string& Text() const { return textInner->Text(); }

private:
    Engine::Ref<Engine::TextWidget> textInner;
};

}  // namespace Brevant::UI
