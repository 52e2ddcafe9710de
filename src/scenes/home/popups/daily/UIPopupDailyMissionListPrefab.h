#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"

namespace Brevant::Scenes::Home {

class UIPopupDailyMissionView;

// One daily mission of the popup: its text and progress, its rewards, and which of challenge (or
// campaign), collect and received it is in.
class UIPopupDailyMissionListPrefab : public Engine::Component {
public:
    struct ClassDataItem {
        std::int32_t ItemMstId = 0;
        std::int32_t ItemNum = 0;

        bool operator==(const ClassDataItem&) const = default;
    };
    struct ClassData {
        std::string Description;
        std::int32_t ProgressNow = 0;
        std::int32_t ProgressMax = 0;
        bool IsCanGet = false;
        bool IsReceived = false;
        bool IsCampaign = false;
        std::vector<ClassDataItem> ItemList;
        std::int32_t DailyMasterId = 0;
        // Sent when collecting: the player's record of the mission, or the mission's own id without one.
        std::int64_t DailyId = 0;
    };

    // The gauge's fill, 0 to 1. A target of 0 has no fraction to show: empty until cleared, then full.
    static float ProgressFraction(const ClassData& data);

    void SetUI(const ClassData& data);
    void OnClickGet();

    Engine::Ref<Engine::TextWidget> textDailyDesc;
    Engine::Ref<Engine::SliderWidget> sliderProgress;
    Engine::Ref<Engine::TextWidget> textProgress;
    Engine::Ref<Engine::SceneObject> objChallenge;
    Engine::Ref<Engine::SceneObject> objCampaign;
    Engine::Ref<Engine::SceneObject> objCanGet;
    Engine::Ref<Engine::SceneObject> objReceived;
    Engine::Ref<Engine::SceneObject> objEnd;
    Engine::Ref<Engine::ImageWidget> imageCover;
    Engine::Ref<Engine::Transform> transGridItem;
    Engine::Ref<UIPopupDailyMissionView> view;
    ClassData classData;
};

}  // namespace Brevant::Scenes::Home
