#include "ui/widgets/UIButton.h"

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

UIButton::BackkeyResult UIButton::InvokeBackkey() {
    UIButton* front = nullptr;
    for (UIButton* button : Engine::SceneObject::FindComponentsOfType<UIButton>()) {
        if (button->IsBackKeyButton) {
            front = button;
        }
    }
    if (!front || !front->CanPress()) {
        return BackkeyResult::NotFound;
    }
    front->Click();
    return BackkeyResult::Success;
}

void UIButton::Click() {
    if (CanPress()) {
        Extensions::ActionExtension::SafeCall(OnClick);
    }
}

}  // namespace Brevant::UI
