#include "scenes/events/shared/tower/UIPopupEventTowerRewardController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

UIPopupEventTowerRewardController* UIPopupEventTowerRewardController::Open(std::int32_t eventItemCount,
                                                                           std::string eventItemName) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ContentPath);
    Engine::SceneObject* contents = content ? content->Instantiate() : nullptr;
    auto* popup = contents ? contents->GetComponent<UIPopupEventTowerRewardController>() : nullptr;
    const Engine::Ref<UI::UIPopupController> layer = UI::UIPopupController::Instance();
    if (!popup || !layer) {
        Debug::LogWarning(std::string("UIPopupEventTowerRewardController: no popup from ") + ContentPath);
        if (contents) {
            Engine::Destroy(contents);
        }
        return nullptr;
    }
    popup->init(eventItemCount, std::move(eventItemName));
    UI::UIPopupFramePrefab::ClassData frame;
    frame.strTitle = Localizer::LocalizeUtil::GetString("SceneEventTower_0003");
    frame.objPopupContents = contents;
    frame.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    layer->OpenPopup(std::move(frame));
    return popup;
}

void UIPopupEventTowerRewardController::init(std::int32_t count, std::string itemName) {
    eventItemCount = count;
    eventItemName = std::move(itemName);
    const auto& cycle = Core::Manager::DataManager::Instance().GetEventCycleMst();
    logic.Init(cycle ? cycle->eventId : 0);
    if (view) {
        view->SetHeader(eventItemCount, cycle ? cycle->bannerAssetBundleId : 0);
    }
}

void UIPopupEventTowerRewardController::OnInitializedScroll(UI::CommonUIList& scroll) {
    const Engine::Ref<UIPopupEventTowerRewardController> self(this);
    for (auto* row : scroll.GetSceneObject()->GetComponentsInChildren<UIPopupEventTowerRewardListPrefab>(true)) {
        row->OnUpdateNumber = [self](int number, UIPopupEventTowerRewardListPrefab& shown) {
            if (self) {
                self->fillRow(number, shown);
            }
        };
    }
    scroll.StartList(logic.Count());
    if (logic.Count() > 0) {
        scroll.SetScrollPosition(logic.Index() + 2);
    }
}

void UIPopupEventTowerRewardController::fillRow(int number, UIPopupEventTowerRewardListPrefab& row) {
    row.SetUI(logic.MakeRow(number, eventItemCount, Common::Utility::DateUtil::Now()));
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
