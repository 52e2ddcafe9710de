/*
 * Assembles a button from the shared template pieces: a coloured image, a text child of the same
 * size, and a `UIButton` on the image's own object, which is what the caller gets back.
 */
#include "ui/common/LabelledButton.h"

#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/TemplateText.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI {

UIButton* LabelledButton::Add(const char* name, Engine::Transform* parent, Engine::Vec2 offset, Engine::Vec2 size,
                              Engine::Color color, std::string_view text, int fontSize) {
    Engine::SceneObject* object = PopupTemplateParts::Image(name, parent, offset, size, color)->GetSceneObject();
    Engine::SceneObject* labelObject = PopupTemplateParts::Rect("Label", object->GetTransform(), {}, size)->GetSceneObject();
    Engine::TextWidget* label = TemplateText::Add(*labelObject, fontSize, Engine::TextAlignment::MiddleCenter);
    label->SetText(text);
    // The label spans the whole face, so left as a hit target it would be hit in place of the
    // image beneath it.
    label->SetHitTarget(false);
    return object->AddComponent<UIButton>();
}

}  // namespace Brevant::UI
