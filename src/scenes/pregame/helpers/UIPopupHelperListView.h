#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/Helper.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::App::PreGame {

class UIPopupHelperListModel;

// The helper list's view: the mission line above the recycling list of helper rows.
class UIPopupHelperListView : public UI::UIDialogView {
public:
    using HelperPtr = std::shared_ptr<ClientData::Helper>;

    void InitDisplay(UI::UITouchCheck::Context& context) override;
    // The rows take the list one frame later, once the list has laid itself out.
    void CreateHelperElements(std::vector<HelperPtr> helpers);
    void SetMissionDescription(const std::string& text);
    void ActivityMissionInfo(bool isActive);
    // A row's choice, handed to the controller once the popup has opened.
    void SelectHelper(const HelperPtr& helper);

    Engine::Ref<Engine::SceneObject> missionInfo;
    Engine::Ref<Engine::TextWidget> textMissionDescription;
    UIPopupHelperListModel* model = nullptr;
    std::function<void(const HelperPtr&)> OnSelectHelper;
    Engine::Ref<UI::CommonUIList> commonUIList;
    std::vector<HelperPtr> HelperList;

protected:
    void OnDestroy() override;

private:
    static Engine::Routine handOver(Engine::Ref<UIPopupHelperListView> self, std::vector<HelperPtr> helpers);
};

}  // namespace Brevant::App::PreGame
