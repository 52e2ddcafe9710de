#pragma once

#include <functional>
#include <memory>

#include "scenes/friends/lists/FriendBlockListLogic.h"
#include "scenes/friends/lists/FriendBlockListView.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::Friend::BlockList {

// The block list popup: the players the player blocked, most recently active first; a tap opens the
// player's profile, a long press the player's member. When it closes it tells whether a profile changed
// something on the server.
class FriendBlockListController : public UI::UIController<FriendBlockListLogic, FriendBlockListView>,
                                  public UI::IScrollInitializedListener {
public:
    static constexpr const char* ContentPath = "Friend/UIPopUpBlockList";

    // None when the template cannot be had.
    static FriendBlockListController* Open(FriendBlockListModel::Answer answer);

    void init(FriendBlockListModel::Answer answer);
    void OnInitializedScroll(UI::CommonUIList& list) override;
    void OnCloseClick();
    void OnClickHelp() {}
    const FriendBlockListModel& Model() const { return *model; }

    std::function<void(bool isDirty)> OnQuit;
    bool isDirty = false;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<FriendBlockListModel> model = std::make_shared<FriendBlockListModel>();
};

}  // namespace Brevant::Scenes::Friend::BlockList
