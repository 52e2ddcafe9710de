#pragma once

#include <functional>

#include "player/prefs/FriendSortBase.h"
#include "scenes/friends/lists/FriendSortLogic.h"
#include "scenes/friends/lists/FriendSortView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Friend::Sort {

// How a friend list is ordered: one type and one order, each change written into the record at once.
// There is no cancel: the close hands back the record with the choices made. It neither stores nor sorts.
class FriendSortController : public UI::UIController<FriendSortLogic, FriendSortView> {
public:
    static constexpr const char* PrefabPath = "Friend/UIPopUpSort";
    static constexpr const char* TitleKey = "Friend_0018";

    // None when the template or the popup layer is missing.
    static FriendSortController* Open(const App::ClientData::Prefs::FriendSortBase& record);

    void init(const App::ClientData::Prefs::FriendSortBase& record);
    void OnClickLastPlayToggle(bool isOn);
    void OnClickUserRankToggle(bool isOn);
    void OnClickTwitterLinkToggle(bool isOn);
    void OnClickAscendingOrderToggle(bool isOn);
    void OnClickDescendingOrderToggle(bool isOn);
    void OnCloseClick();
    void OnClickHelp() {}

    const FriendSortModel& Model() const { return *context().model; }

    // Once, with the record, when the frame closes.
    std::function<void(const App::ClientData::Prefs::FriendSortBase&)> OnQuit;

protected:
    void OnDestroy() override;

private:
    void chooseType(bool isOn, FriendSortModel::SortType type);
    void chooseOrder(bool isOn, FriendSortModel::SortOrder order);
};

}  // namespace Brevant::Scenes::Friend::Sort
