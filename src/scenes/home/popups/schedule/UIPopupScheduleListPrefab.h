#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/home/popups/schedule/UIPopupScheduleLogic.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Home {

// One stage of a schedule section: its title, its season's dates and its picture.
class UIPopupScheduleMiniListPrefab : public Engine::Component {
public:
    void SetUI(const UIPopupScheduleLogic::ClassData& data, UIPopupScheduleLogic::ScheduleType type);

    Engine::Ref<Engine::TextWidget> textTitle;
    Engine::Ref<Engine::TextWidget> textLimit;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageBg;
    Engine::Ref<UI::UIImageRootObject> imageStage;
    Engine::Color spriteBgNow = Engine::Color::White();
    Engine::Color spriteBgPlan = Engine::Color::White();
};

// A section of the schedule, now or to come: its title and one entry a stage, the tutorial's stage
// never among them.
class UIPopupScheduleListPrefab : public Engine::Component {
public:
    static constexpr const char* NowKey = "UIPopup_0005";
    static constexpr const char* FutureKey = "UIPopup_0006";

    void SetUI(const std::vector<UIPopupScheduleLogic::ClassData>& entries, UIPopupScheduleLogic::ScheduleType type);

    Engine::Ref<Engine::TextWidget> textTitle;
    Engine::Ref<Engine::ImageWidget> imageTitileBg;
    Engine::Ref<Engine::Transform> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Color spriteTitleNow = Engine::Color::White();
    Engine::Color spriteTitlePlan = Engine::Color::White();
};

}  // namespace Brevant::Scenes::Home
