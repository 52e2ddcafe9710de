#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Brevant::App::PreGame {
class ScenePreGameController;
class UIPreGameController;
}  // namespace Brevant::App::PreGame

namespace Brevant::Scenes::Events {

// The tower event page inside the pre-game. So far what the pre-game asks of it: it opens, opens the
// scene curtain itself and tells the pre-game when its view is ready; it names the mission chosen on it
// and shows or hides its stage view and its draw button.
class SceneEventTowerController : public Engine::Component {
public:
    static SceneEventTowerController* Open(App::PreGame::UIPreGameController* topUI,
                                           App::PreGame::ScenePreGameController* preGame,
                                           std::function<void()> onClickGacha);

    std::int32_t GetSelectMissionId() const { return selectMissionId; }
    void SetSelectMissionId(std::int32_t missionId) { selectMissionId = missionId; }
    void SetActiveViewStage(bool shown) { viewStageShown = shown; }
    bool IsViewStageShown() const { return viewStageShown; }
    void SetActiveGachaButton(bool shown) { gachaButtonShown = shown; }
    bool IsGachaButtonShown() const { return gachaButtonShown; }
    void UpdateUIMemberIcon() {}

private:
    void onViewReady();

    Engine::Ref<App::PreGame::ScenePreGameController> preGame;
    std::function<void()> onClickGacha;
    std::int32_t selectMissionId = 1;
    bool viewStageShown = true;
    bool gachaButtonShown = true;
};

}  // namespace Brevant::Scenes::Events
