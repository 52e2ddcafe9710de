#include "ui/popup/UIPopupInnerText.h"

#include <algorithm>

#include "engine/scene/LayoutRect.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {
namespace {

// The message block of the stand-in template.
constexpr Engine::Vec2 kTextBlockSize{520.0f, 160.0f};

}  // namespace

UIPopupInnerText* UIPopupInnerText::Create(const std::string& text, const Engine::TextStyle& style) {
    Engine::SceneObject* object = Engine::SceneObject::Create("UIPopupInnerText");
    Engine::LayoutRect::Ensure(object)->SetSizeDelta(kTextBlockSize);
    object->AddComponent<UIPopupInner>();
    auto* contents = object->AddComponent<UIPopupInnerText>();
    contents->textInner = object->AddComponent<Engine::TextWidget>();
    Engine::TextStyle centred = style;
    centred.alignment = Engine::TextAlignment::MiddleCenter;
    contents->textInner->SetStyle(centred);
    contents->SetUI(text);
    return contents;
}

void UIPopupInnerText::SetUI(const std::string& str) {
    textInner->SetText(str);
    Engine::LayoutRect* rect = GetTransform()->GetLayoutRect();
    const float textHeight = textInner->LayoutSizesAlong(Engine::LayoutRect::kVertical).preferred;
    rect->SetSizeDelta({rect->SizeDelta().x, std::max(rect->Height(), textHeight)});
}

}  // namespace Brevant::UI
