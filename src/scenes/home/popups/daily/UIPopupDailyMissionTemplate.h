#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"

namespace Brevant::Scenes::Home {

// The daily missions popup's contents, laid out for the reference portrait screen: a scrolled column of
// mission rows (text, gauge and count, the reward icons, the collect button and the state marks), and
// the confirmation of the rewards a collect sent.
class UIPopupDailyMissionTemplate {
public:
    static constexpr float Width = 620.0f;
    static constexpr float RowHeight = 180.0f;
    static constexpr const char* GetKey = "DailyMission_0001";
    static constexpr const char* ChallengeKey = "DailyMission_0002";
    static constexpr const char* CampaignKey = "DailyMission_0003";
    static constexpr const char* ReceivedKey = "DailyMission_0004";
    static constexpr const char* ConfirmKey = "DailyMission_0005";

    static std::shared_ptr<Engine::Template> MakeRow();
    // The popup and its confirmation, under their names in Home's set.
    static std::vector<std::shared_ptr<Engine::Asset>> Set();
};

}  // namespace Brevant::Scenes::Home
