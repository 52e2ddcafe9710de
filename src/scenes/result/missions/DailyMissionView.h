#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"

namespace Brevant::App::ClientData::Mission {

// The day's current daily mission with its gauge, one clear mark per daily mission, and the all-clear
// layout once every mission is complete and taken. It reads the mission store at each
// InitDailyMission and keeps nothing.
class DailyMissionView : public Engine::Component {
public:
    void InitDailyMission();
    void SetDailyMissionText(const std::string& text);
    void SetDailySliderText(const std::string& text);
    void SetDailySlider(float rate);
    // A mark past the ones set up is ignored.
    void ActivityMissionClear(std::int32_t index, bool active);
    void SetDailyAllClear(bool allClear);

    Engine::Ref<Engine::TextWidget> dailyMissionText;
    Engine::Ref<Engine::TextWidget> dailySliderText;
    Engine::Ref<Engine::SliderWidget> dailySlider;
    std::vector<Engine::Ref<Engine::SceneObject>> missionClear;
    Engine::Ref<Engine::SceneObject> dailyMissionGroup;
    Engine::Ref<Engine::SceneObject> dailyMissionClearGroup;
    Engine::Ref<Engine::SceneObject> objDailyRewardUp;
};

}  // namespace Brevant::App::ClientData::Mission
