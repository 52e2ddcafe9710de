#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "scenes/friends/search/FriendIdSearchModel.h"
#include "scenes/friends/search/FriendIdSearchView.h"
#include "ui/controllers/UIController.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Friend::Search {

// The search for a player by player id. A found player closes it and opens that player's profile, which
// then reports through OnQuit; a close without a find reports false; a reply that found no one tells so
// and reports nothing.
class FriendIdSearchController : public UI::UIController<UI::UITouchCheck::Context, FriendIdSearchView> {
public:
    static constexpr const char* ContentPath = "Friend/UIPopUpIdSearch";
    static constexpr const char* NotFoundKey = "Friend_0003";
    static constexpr const char* CopiedKey = "Profile_0018";

    // None when the template cannot be used.
    static FriendIdSearchController* Open();

    void OnCopyClick();
    void OnSearchClick();
    void OnClickHelp() {}
    void OnCloseClick();

    const FriendIdSearchModel& Model() const { return model; }
    std::function<void(bool changed)> OnQuit;
    Engine::Ref<UI::UIPopupInner> popup;

protected:
    void OnDestroy() override;

private:
    void enableTouch(bool on) { context().SetTouchEnable(on); }

    FriendIdSearchModel model;
};

}  // namespace Brevant::Scenes::Friend::Search
