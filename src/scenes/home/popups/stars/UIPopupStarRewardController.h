#pragma once

#include <cstdint>
#include <vector>

#include "scenes/home/popups/stars/UIPopupStarRewardView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Home {

// The members the player rank's star steps pay, up to MaxStar stars, the highest step first, with the
// steps reached and the next within reach marked. It only shows: the server grants them.
class UIPopupStarRewardController : public UI::UIController<UI::UITouchCheck::Context, UIPopupStarRewardView> {
public:
    using ClassData = UIPopupStarRewardListPrefab::ClassData;
    static constexpr const char* PrefabPath = "Home/UIPopupStarReward";
    static constexpr const char* TitleKey = "PrefabHome_0018";
    static constexpr const char* ClassKey = "UnitEdit_0015";
    static constexpr std::int32_t MaxStar = 50;
    // A step is within reach from this many stars below it.
    static constexpr std::int32_t ReachStars = 10;

    // None, with a warning, when the contents cannot be used.
    static UIPopupStarRewardController* Open();

    // The steps for the star count in table order, rows of one count making one step; the walk ends at
    // the first row above MaxStar.
    static std::vector<ClassData> MakeRows(std::int32_t stars);
};

}  // namespace Brevant::Scenes::Home
