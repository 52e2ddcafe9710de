/*
 * Builds the reward popup from a copy of its template and passes it to the popup layer. The view
 * is filled before the frame is made, and the frame then carries the copy as its contents.
 * onClosed runs on the spot if the template or its parts are missing; otherwise it goes into the
 * frame.
 */
#include "scenes/home/loginbonus/UIPopupGetLoginBonusController.h"

#include <string>
#include <utility>

#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Home {

UIPopupGetLoginBonusController* UIPopupGetLoginBonusController::Open(
    const Data::TypeMap::MasterData::LoginBonusRewardMst& reward, std::int32_t displayType,
    std::function<void()> onClosed) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!content) {
        Debug::LogError(std::string("UIPopupGetLoginBonusController: no ") + PrefabPath);
        Extensions::ActionExtension::SafeCall(onClosed);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupGetLoginBonusController>();
    // The copy is already in the scene by now, so it is destroyed before giving up.
    if (!popup || !popup->view) {
        Engine::Destroy(contents);
        Extensions::ActionExtension::SafeCall(onClosed);
        return nullptr;
    }
    popup->view->SetUI(reward);
    UI::UIPopupFramePrefab::ClassData data;
    // The display type completes the text's key, not the title: type 3 gives UIPopup_0011_0003,
    // which is then looked up.
    data.strTitle = Localizer::LocalizeUtil::GetString(Solvane::CompositeFormat::Format(TitleLabel, displayType));
    data.objPopupContents = contents;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.actionClose = std::move(onClosed);
    UI::UIPopupController::Instance()->OpenPopup(std::move(data));
    return popup;
}

}  // namespace Brevant::Scenes::Home
