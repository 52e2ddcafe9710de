/*
 * Shows a help popup by copying a template into a popup frame and passing the caller's callback
 * along as the frame's close action.
 */
#include "scenes/social/link/TwitterAccountInfoController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Social {

void TwitterAccountInfoController::Open(std::function<void()> onClose) {
    const Engine::Ref<UI::UIPopupController> layer = UI::UIPopupController::Instance();
    // The template is loaded only when the popup layer exists, so a missing layer and a missing
    // template both end in the null copy tested below.
    const auto found = layer ? Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath) : nullptr;
    Engine::SceneObject* copy = found ? found->Instantiate() : nullptr;
    if (!copy) {
        Debug::LogWarning(std::string("TwitterAccountInfoController: no template at ") + PrefabPath);
        // TwitterPublicController turns its touch off before calling here and back on in this
        // callback, so skipping it on failure would leave that popup dead to touch.
        Extensions::ActionExtension::SafeCall(onClose);
        return;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.actionClose = std::move(onClose);
    layer->OpenPopup(std::move(data));
}

}  // namespace Brevant::Scenes::Social
