#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/defines/GameDefine.h"
#include "player/Helper.h"
#include "player/missions/MusicMissions.h"
#include "player/teams/Unit.h"
#include "scenes/pregame/helpers/UIPopupHelperListModel.h"
#include "scenes/pregame/helpers/UIPopupHelperListView.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::App::PreGame {

class UIHelperListElement;

// The helper list popup of the start menu: the player picks the helper of the coming play, may draw a
// new pick, narrow the list through the filter and look at a helper's member by a long press. When the
// popup has closed it reports the helper chosen (none when none was).
class UIPopupHelperListController : public UI::UIController<UIPopupHelperListModel, UIPopupHelperListView>,
                                    public UI::IScrollInitializedListener {
public:
    using HelperPtr = std::shared_ptr<ClientData::Helper>;
    using Mode = Define::GameDefine::GameMode;

    static constexpr const char* ContentPath = "PreGameScene/PopupPreGame/UIPopupHelperList";
    // The refresh button's cool-down.
    static constexpr float UpdateWaitTime = 0.5f;

    // None when the contents cannot be loaded.
    static UIPopupHelperListController* Create(ClientData::Mission::MusicMissions missions,
                                               ClientData::Unit unit, Mode gameMode);

    void Init(ClientData::Mission::MusicMissions missions, ClientData::Unit unit, Mode gameMode);
    void ActivityMissionInfo(bool isActive);
    void OnClickFilter();
    void OnClickUpdate();
    // The frame's close action: reports the helper chosen.
    void OnClockClose();
    void OnInitializedScroll(UI::CommonUIList& scroll) override;

    std::function<void(const HelperPtr&)> EventOnClosed;
    bool isUpdateBtn = true;

protected:
    void OnDestroy() override;

private:
    static Engine::Routine enableUpdateLater(Engine::Ref<UIPopupHelperListController> self);
    void fillMissionLine();
    void onSelectHelper(const HelperPtr& helper);
    void bindRow(int number, UIHelperListElement& row);
    void openMemberInformation(const HelperPtr& helper);
};

}  // namespace Brevant::App::PreGame
