/*
 * The close animation is left to a popup tweener, and its end reaches the caller through onFinish.
 */
#include "ui/controllers/UIPopupBaseView.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/OpacityGroup.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

void UIPopupBaseView::Init() {
    if (!tweener) {
        tweener = GetSceneObject()->GetComponent<UITweenerPopup>();
    }
}

void UIPopupBaseView::Close(std::function<void()> onFinish) {
    auto* group = GetSceneObject()->GetComponent<Engine::OpacityGroup>();
    // onFinish has to run here too: UIPopupBaseController destroys its object from it and would
    // otherwise stay.
    if (!tweener || !group) {
        Extensions::ActionExtension::SafeCall(onFinish);
        return;
    }
    tweener->Close(group, nullptr, std::move(onFinish));
}

}  // namespace Brevant::UI
