#include "ui/popup/UIPopupInnerText.h"

#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {

UIPopupInnerText* UIPopupInnerText::Create(const std::string& text) {
    Engine::SceneObject* object = Engine::SceneObject::Create("UIPopupInnerText");
    object->AddComponent<UIPopupInner>();
    auto* contents = object->AddComponent<UIPopupInnerText>();
    contents->SetUI(text);
    return contents;
}

}  // namespace Brevant::UI
