#pragma once

#include <functional>
#include <memory>

#include "player/Helper.h"
#include "scenes/result/follow/UIFollowLogic.h"
#include "scenes/result/follow/UIFollowView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::GameResult::Follow {

// The offer to follow the helper's owner after a play. The page ends from its close button, once a
// follow that took effect has been told, or once the owner's profile opened from it has closed.
class UIFollowController : public UI::UIController<UIFollowLogic, UIFollowView> {
public:
    static constexpr const char* PrefabPath = "GameResult/UIFollow";
    static constexpr int SortingPriority = 3;

    // None when the page's template is missing.
    static UIFollowController* Create(std::shared_ptr<App::ClientData::Helper> helper);
    void init(std::shared_ptr<App::ClientData::Helper> helper);

    void OnClickFollow();
    // The owner's profile, in place of the page: the page closes first, and ends once the profile has
    // closed, so the result flow goes on.
    void OnClickUser();
    // A tap or a long press on the lent member: its information panel.
    void OnClickCharaIcon();
    void OnLongPressCharaIcon();
    void openHelperMemberInfomation();
    void OnClickClose();

    std::shared_ptr<App::ClientData::Helper> model;
    std::function<void()> EventOnEnd;
};

}  // namespace Brevant::Scenes::GameResult::Follow
