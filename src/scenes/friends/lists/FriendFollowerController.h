#pragma once

#include <functional>
#include <vector>

#include "scenes/friends/lists/FriendFollowerModel.h"
#include "scenes/friends/lists/FriendFollowerView.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::Friend::Follower {

// The follower list popup: the players who follow the player, narrowed by the filter, which lasts as
// long as the popup, and sorted by the stored choice; a tap opens the follower's profile, a long press
// the follower's member. When it closes it tells whether a profile changed something on the server.
class FriendFollowerController : public UI::UIController<FriendFollowerModel, FriendFollowerView>,
                                 public UI::IScrollInitializedListener {
public:
    using FilterMode = FriendFollowerModel::FilterMode;
    using FriendData = FriendFollowerModel::FriendData;
    static constexpr const char* ContentPath = "Friend/UIPopUpFollower";

    // followingUsers: the players the player follows, the own row among them. None when the template
    // cannot be had.
    static FriendFollowerController* Open(FriendFollowerModel::Answer answer, std::vector<FriendData> followingUsers);

    void init(FriendFollowerModel::Answer answer, std::vector<FriendData> followingUsers);
    void OnInitializedScroll(UI::CommonUIList& list) override;
    void OnFilterUpdate(int value);
    void OnCloseClick();
    void OnClickHelp() {}
    // The sort popup over the list's sort; its close applies the choice.
    void OnSortClick();
    // The sort the player chose: kept on the device and applied.
    void ApplySort(const FriendFollowerModel::Sort& chosen);

    std::function<void(bool isDirty)> OnQuit;
    bool isDirty = false;
    FilterMode currentFilter = FilterMode::All;

protected:
    void OnDestroy() override;

private:
    void onSelected(int index);
    void onLongPressed(int index);
    void show(int index);
};

}  // namespace Brevant::Scenes::Friend::Follower
