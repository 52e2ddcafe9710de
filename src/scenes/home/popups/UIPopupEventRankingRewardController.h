#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "scenes/home/popups/UIPopupEventRankingRewardView.h"
#include "services/basic/GetBasicDataEverytime.h"
#include "ui/controllers/UIPopupBaseControllerYes.h"

namespace Brevant::Scenes::Home {

// The rank of a finished event's ranking, titled with the event's name, in a close-only frame with a
// fanfare as it opens.
class UIPopupEventRankingRewardController : public UI::UIPopupBaseControllerYes {
public:
    static constexpr const char* PrefabPath = "Home/UIPopupEventRankingReward";
    static constexpr const char* TitleKey = "PrefabHome_0033";
    static constexpr const char* RankKey = "PrefabHome_0030";

    // None when it cannot be shown: onClose has then run.
    static UIPopupEventRankingRewardController* Create(
        const Data::TypeMap::Basic::Everytime::EventRankingData& ranking, std::function<void()> onClose);
    // The frame's title: the event's name in its text; empty, logged, for an event the master tables lack.
    static std::string TitleOf(std::int32_t eventId);

    Engine::Ref<UIPopupEventRankingRewardView> popupView;
};

}  // namespace Brevant::Scenes::Home
