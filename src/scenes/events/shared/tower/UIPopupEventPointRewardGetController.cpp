#include "scenes/events/shared/tower/UIPopupEventPointRewardGetController.h"

#include <string>
#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

struct StoredRewardRows {
    std::vector<UIPopupEventPointRewardGetController::Row::ClassData> rows;
};

std::vector<UIPopupEventPointRewardGetController::Row::ClassData>& stored() {
    return Engine::Session::Current().Get<StoredRewardRows>().rows;
}

}  // namespace

const std::vector<UIPopupEventPointRewardGetController::Row::ClassData>& UIPopupEventPointRewardGetController::Rows() {
    return stored();
}

UIPopupEventPointRewardGetController* UIPopupEventPointRewardGetController::Open(std::int32_t eventItemCount,
                                                                                 std::vector<Row::ClassData> list,
                                                                                 std::function<void()> onFinish) {
    stored() = std::move(list);
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ContentPath);
    Engine::SceneObject* contents = content ? content->Instantiate() : nullptr;
    auto* popup = contents ? contents->GetComponent<UIPopupEventPointRewardGetController>() : nullptr;
    const Engine::Ref<UI::UIPopupController> layer = UI::UIPopupController::Instance();
    if (!popup || !popup->view || !layer) {
        Debug::LogWarning(std::string("UIPopupEventPointRewardGetController: no popup from ") + ContentPath);
        if (contents) {
            Engine::Destroy(contents);
        }
        Extensions::ActionExtension::SafeCall(onFinish);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData frame;
    frame.strTitle = " ";
    frame.objPopupContents = contents;
    frame.actionClose = std::move(onFinish);
    frame.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    layer->OpenPopup(std::move(frame));
    popup->view->SetHeader(eventItemCount);
    return popup;
}

void UIPopupEventPointRewardGetController::OnInitializedScroll(UI::CommonUIList& scroll) {
    for (Row* row : scroll.GetSceneObject()->GetComponentsInChildren<Row>(true)) {
        row->OnUpdateNumber = [](int number, Row& shown) {
            const auto& rows = stored();
            if (number >= 0 && static_cast<std::size_t>(number) < rows.size()) {
                shown.SetUI(rows[static_cast<std::size_t>(number)]);
            }
        };
    }
    scroll.StartList(static_cast<int>(stored().size()));
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
