#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "scenes/friends/search/FriendTwitterIconCache.h"
#include "scenes/friends/search/FriendTwitterSearchLogic.h"
#include "scenes/friends/search/FriendTwitterSearchView.h"
#include "services/friend/FriendMessages.h"
#include "ui/controllers/UIController.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::Friend::Search {

// The players found through the linked account, sorted as stored: a tap opens a profile, a long press
// the player's member; everyone can be followed at once, and the sort changed. Its close reports once
// whether a follow went through. The title keeps the count of the first search.
class FriendTwitterSearchController
    : public UI::UIController<FriendTwitterSearchLogic, FriendTwitterSearchView>,
      public UI::IScrollInitializedListener {
public:
    using Reply = FriendTwitterSearchModel::Reply;
    static constexpr const char* ContentPath = "Friend/UIPopUpTwitterSearch";
    static constexpr const char* TitleKey = "Friend_0015";
    static constexpr const char* FollowAllKey = "Friend_0027";
    static constexpr const char* FollowedKey = "Friend_0028";

    // None when the template cannot be used.
    static FriendTwitterSearchController* Open(Reply reply);

    void OnInitializedScroll(UI::CommonUIList& list) override;
    void OnAllFollowClick();
    void OnSortClick();
    void OnClickHelp() {}
    void OnCloseClick();
    // The sort chosen: stored on the device and applied.
    void ApplySort(const App::ClientData::Prefs::FriendSortBase& chosen);

    const FriendTwitterSearchModel& Model() const { return *context().model; }
    const FriendTwitterIconCache& Icons() const { return *icons; }
    bool IsDirty() const { return isDirty; }
    std::function<void(bool isDirty)> OnQuit;

protected:
    void OnDestroy() override;

private:
    void init(Reply reply);
    void onSelected(int index);
    void onLongPressed(int index);
    void afterFollowAll();
    // A new search replaces the list; `then` runs only once it is shown.
    void refreshList(std::function<void()> then);

    bool isDirty = false;
    std::optional<Data::TypeMap::Friend::AddFollowRes> resAllFollow;
    std::shared_ptr<FriendTwitterIconCache> icons = std::make_shared<FriendTwitterIconCache>();
};

}  // namespace Brevant::Scenes::Friend::Search
