#pragma once

#include <functional>

#include "scenes/friends/search/FriendTwitterSortModel.h"
#include "scenes/friends/search/FriendTwitterSortView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Friend::Search {

// The social search's sort: by last play or by stars, each way round. There is no cancel: its close
// hands back the sort as the toggles left it.
class FriendTwitterSortController : public UI::UIController<UI::UITouchCheck::Context, FriendTwitterSortView> {
public:
    static constexpr const char* ContentPath = "Friend/UIPopUpTwitterSort";

    // None when the template cannot be used.
    static FriendTwitterSortController* Open(const App::ClientData::Prefs::FriendSortBase& sort);

    void OnClickLastPlayToggle(bool on);
    void OnClickUserRankToggle(bool on);
    void OnClickAscendingOrderToggle(bool on);
    void OnClickDescendingOrderToggle(bool on);
    void OnClickHelp() {}
    void OnCloseClick();

    const FriendTwitterSortModel& Model() const { return model; }
    std::function<void(const App::ClientData::Prefs::FriendSortBase&)> OnQuit;

protected:
    void OnDestroy() override;

private:
    void chooseType(App::ClientData::Prefs::FriendSortBase::SortType type);
    void labelOrders();

    FriendTwitterSortModel model;
};

}  // namespace Brevant::Scenes::Friend::Search
