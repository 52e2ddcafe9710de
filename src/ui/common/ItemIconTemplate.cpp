/*
 * Builds an item icon under a given root: a square picture with a count laid over it, both handed
 * to the `ItemIcon` component that it adds to the root.
 */
#include "ui/common/ItemIconTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/ui/TextWidget.h"
#include "ui/common/TemplateText.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/ItemIcon.h"

namespace Brevant::UI {

void ItemIconTemplate::Build(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSize(Size, Size);
    auto* icon = root.AddComponent<ItemIcon>();
    Engine::SceneObject* picture = Engine::SceneObject::Create("Icon", root.GetTransform());
    Engine::LayoutRect::Ensure(picture)->SetSize(Size, Size);
    icon->imageIcon = picture->AddComponent<UIImageRootObject>();
    Engine::SceneObject* count = Engine::SceneObject::Create("Num", root.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(count);
    // Anchors and pivot all sit on the lower right corner, so the 96 by 28 box extends up and to
    // the left from there and stays inside the icon.
    rect->SetAnchorMin({1.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetPivot({1.0f, 0.0f});
    rect->SetSize(Size, 28.0f);
    Engine::TextStyle style =
        TemplateText::Style(22, Engine::TextAlignment::LowerRight, Engine::Color::White());
    style.outlineWidth = 2;
    icon->textNum = count->AddComponent<Engine::TextWidget>();
    icon->textNum->SetStyle(style);
}

}  // namespace Brevant::UI
