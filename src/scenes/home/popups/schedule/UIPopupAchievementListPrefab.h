#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/home/popups/schedule/UIPopupAchievementLogic.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Home {

// One stage of the achievement list: its title and picture, the cleared counts of each kind against
// their maximum (a kind with none cleared hidden, a complete one in colorMaxText), and the season mark.
class UIPopupAchievementListPrefab : public Engine::Component {
public:
    using ClassData = UIPopupAchievementLogic::ClassData;

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textTitle;
    Engine::Ref<Engine::TextWidget> textMission;
    Engine::Ref<Engine::TextWidget> textMissionEx;
    Engine::Ref<Engine::TextWidget> textMissionSecret;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageBg;
    Engine::Ref<UI::UIImageRootObject> imageStage;
    Engine::Ref<Engine::SceneObject> objNow;
    Engine::Ref<Engine::SceneObject> missionObj;
    Engine::Ref<Engine::SceneObject> secretMissionObj;
    Engine::Ref<Engine::SceneObject> exMissionObj;
    Engine::Color spriteBgNow = Engine::Color::White();
    Engine::Color spriteBgPlan = Engine::Color::White();
    Engine::Color colorMaxText = Engine::Color::White();
};

}  // namespace Brevant::Scenes::Home
