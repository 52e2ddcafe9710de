/*
 * Builds a text block with its frame link on one object, then fits the block's height to each
 * message set.
 */
#include "ui/popup/UIPopupInnerText.h"

#include <algorithm>

#include "engine/scene/LayoutRect.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {
namespace {

// The message block of the stand-in template.
constexpr Engine::Vec2 kTextBlockSize{520.0f, 160.0f};

}  // namespace

void UIPopupInnerText::Build(Engine::SceneObject& root, const Engine::TextStyle& style) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta(kTextBlockSize);
    root.AddComponent<UIPopupInner>();
    auto* contents = root.AddComponent<UIPopupInnerText>();
    contents->textInner = root.AddComponent<Engine::TextWidget>();
    Engine::TextStyle centred = style;
    centred.alignment = Engine::TextAlignment::MiddleCenter;
    contents->textInner->SetStyle(centred);
}

void UIPopupInnerText::SetUI(const std::string& str) {
    // The text goes in first, since the preferred height below is measured from it.
    textInner->SetText(str);
    Engine::LayoutRect* rect = GetTransform()->GetLayoutRect();
    const float textHeight = textInner->LayoutSizesAlong(Engine::LayoutRect::kVertical).preferred;
    // Starting at 160, a text of 240 raises the block to 240, and a later one of 60 leaves it
    // there.
    rect->SetSizeDelta({rect->SizeDelta().x, std::max(rect->Height(), textHeight)});
}

}  // namespace Brevant::UI
