/*
 * Shows the rewards just collected: copies the contents, opens them in a frame without a title and
 * adds an icon for each item. The caller's list is read only during Create.
 */
#include "scenes/home/popups/daily/UIPopupDailyMissionGetConfirmController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupController.h"
#include "ui/widgets/ItemIcon.h"

namespace Brevant::Scenes::Home {

UIPopupDailyMissionGetConfirmController* UIPopupDailyMissionGetConfirmController::Create(
    const std::vector<UIPopupDailyMissionListPrefab::ClassDataItem>& items) {
    const auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!contents || !UI::UIPopupController::Instance()) {
        Debug::LogWarning(std::string("UIPopupDailyMissionGetConfirmController: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* confirm = copy->GetComponent<UIPopupDailyMissionGetConfirmController>();
    UI::UIPopupFramePrefab::ClassData data;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.objPopupContents = copy;
    // The component is tested first, so that no frame opens around contents that lack it. Either
    // failure leaves the copy without an owner, and it is destroyed here.
    if (!confirm || !UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        Debug::LogWarning(std::string("UIPopupDailyMissionGetConfirmController: unusable ") + PrefabPath);
        Engine::Destroy(copy);
        return nullptr;
    }
    // Lines are not merged: the same item on two lines gets two icons, and an empty list leaves
    // the grid as it was.
    for (const auto& item : items) {
        UI::ItemIcon::Make(item.ItemMstId, item.ItemNum, confirm->transGridItem.Get());
    }
    return confirm;
}

}  // namespace Brevant::Scenes::Home
