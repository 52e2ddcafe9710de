/*
 * Makes text styles and labels for parts built in code; `Add` puts a text widget on the object and
 * styles it through `Style`.
 */
#include "ui/common/TemplateText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI {

Engine::TextStyle TemplateText::Style(int size, Engine::TextAlignment alignment, Engine::Color color) {
    Engine::TextStyle style;
    style.size = size;
    style.alignment = alignment;
    style.color = color;
    // A line wider than its rectangle runs on past the edge instead of wrapping.
    style.horizontalOverflow = Engine::HorizontalOverflow::Overflow;
    return style;
}

Engine::TextWidget* TemplateText::Add(Engine::SceneObject& object, int size, Engine::TextAlignment alignment,
                                      Engine::Color color) {
    auto* label = object.AddComponent<Engine::TextWidget>();
    label->SetStyle(Style(size, alignment, color));
    return label;
}

}  // namespace Brevant::UI
