#pragma once

#include <functional>
#include <optional>

#include "scenes/home/popups/daily/UIPopupDailyMissionModel.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Home {

// Today's daily missions. Collecting a cleared one's reward sends it to the present box: OnReceive hears
// how many reward lines it added; the close tells OnClose whether a cleared mission's reward still waits.
class UIPopupDailyMissionController
    : public UI::UIController<UI::UITouchCheck::Context, UIPopupDailyMissionView> {
public:
    using Action = std::function<void()>;
    static constexpr const char* PrefabPath = "Home/UIPopupDailyMission";
    static constexpr const char* TitleKey = "デイリーミッション";
    static constexpr const char* NotReceiveKey = "DailyMission_NotReceive";

    // None, with a warning, when the contents cannot be used.
    static UIPopupDailyMissionController* Create(std::function<void(int plusNum)> onReceive,
                                                 std::function<void(bool isWaiting)> onFinish);

    void OnClickGet(UIPopupDailyMissionListPrefab& row);
    // The frame's close, held: tells OnClose, then lets the frame go.
    void OnCloseClick(Action close);

    std::optional<UIPopupDailyMissionModel> model;
    std::function<void(bool)> OnClose;
    std::function<void(int)> OnReceive;

private:
    void received(Engine::Ref<UIPopupDailyMissionListPrefab> row);
    static void refused();
};

}  // namespace Brevant::Scenes::Home
