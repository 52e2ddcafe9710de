#pragma once

#include <functional>
#include <memory>

#include "scenes/result/expgain/UIExpGainMemberModel.h"
#include "scenes/result/expgain/UIExpGainMemberView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

// The member experience page; a touch once every member has finished makes them leave and ends it.
class UIExpGainMemberController : public UI::UIController<UIExpGainMemberModel, UIExpGainMemberView> {
public:
    static constexpr const char* PrefabPath = "GameResult/UIExpGainMember";
    static constexpr int SortingPriority = 3;

    // None when the page's template is missing.
    static UIExpGainMemberController* Create(std::shared_ptr<UIExpGainMemberModel> model);
    void OnTouchScreen();

    std::function<void()> EventOnEnd;
};

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
