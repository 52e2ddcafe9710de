#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::Scenes::GameResult::ItemAndScore {

// The reward of a daily mission the play cleared: the item with its count, the campaign's count and
// mark while a daily mission campaign runs.
class UIPopupScoreResultDailyMissionController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "GameResult/UIPopupResultDailyMission";
    static constexpr const char* Title = "\u3000";
    static constexpr const char* RewardText = "EventResult_0001";

    struct ClassData {
        std::function<void()> onFinish;
        std::int32_t itemId = 0;
        std::int32_t itemNum = 0;
        std::string itemName;
        bool isDailyUp = false;
        std::int32_t DailyBonusValue = 0;
    };

    // The popup's close runs onFinish. None when its template is missing.
    static UIPopupScoreResultDailyMissionController* Open(ClassData data);
    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textItemNum;
    Engine::Ref<Engine::ImageWidget> imageIcon;
    Engine::Ref<Engine::SceneObject> objDailyRewardUp;
};

}  // namespace Brevant::Scenes::GameResult::ItemAndScore
