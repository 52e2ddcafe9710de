#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "player/missions/DailyMission.h"

namespace Brevant::UI::PreGame {

// The daily mission strip: a star per complete daily mission, and the progress of the one to do next,
// or, with all done, when they are renewed.
class UIDailyMission : public Engine::Component {
public:
    void Init(const std::vector<std::shared_ptr<App::ClientData::Mission::DailyMission>>& daily);

    Engine::Ref<Engine::TextWidget> textMissionUpdateTime;
    std::vector<Engine::Ref<Engine::SceneObject>> arrStars;
    Engine::Ref<Engine::TextWidget> textProgress;
    Engine::Ref<Engine::TextWidget> textValue;
    Engine::Ref<Engine::TextWidget> textValueMax;
    Engine::Ref<Engine::SliderWidget> sliderProgress;
    Engine::Ref<Engine::SceneObject> nodeProgress;
};

}  // namespace Brevant::UI::PreGame
