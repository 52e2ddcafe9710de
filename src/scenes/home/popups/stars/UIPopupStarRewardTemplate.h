#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Home {

// The star reward popup's contents, laid out for the reference portrait screen: a scrolled column of
// star steps, each with its stars, the costume's name, the marks and MemberSlots member pictures.
class UIPopupStarRewardTemplate {
public:
    static constexpr float Width = 620.0f;
    static constexpr float RowHeight = 170.0f;
    static constexpr int MemberSlots = 3;
    static constexpr const char* GetKey = "StarReward_0001";
    static constexpr const char* NowKey = "StarReward_0002";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Home
