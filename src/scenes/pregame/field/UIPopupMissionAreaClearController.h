#pragma once

#include <cstdint>
#include <vector>

#include "scenes/pregame/field/UIPopupMissionAreaClearView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::App::PreGame {

// The area reward popup: every area of a stage with its mission range and reward, the area in focus
// and the areas whose reward has been earned.
class UIPopupMissionAreaClearController : public UI::UIController<UI::UITouchCheck::Context,
                                                                   UIPopupMissionAreaClearView> {
public:
    using RowData = UIPopupMissionAreaClearView::RowData;
    static constexpr const char* ContentPath = "PreGameScene/PopupPreGame/UIPopupMissionAreaReward";
    static constexpr const char* TitleKey = "PreGame_0010";

    // None when the contents cannot be loaded.
    static UIPopupMissionAreaClearController* Open(std::int32_t stageId, std::int32_t areaId);
    // The rows of the stage's areas, last area first, and the banner of the area in focus (0 without).
    static std::vector<RowData> MakeRows(std::int32_t stageId, std::int32_t areaId, std::int32_t& bannerId);
    // The help pages of the area rewards, also shown before the popup the first time.
    static void OnClickHelp();
    // The field's area-reward panel: the popup for the area of the mission in focus, after the help
    // pages while the player has not seen them yet.
    static void OpenFromRewardPanel(std::int32_t stageId, std::int32_t focusedMissionId);

    void Fill(std::int32_t stageId, std::int32_t areaId);
};

}  // namespace Brevant::App::PreGame
