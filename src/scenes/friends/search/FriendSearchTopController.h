#pragma once

#include <functional>
#include <optional>
#include <string>

#include "scenes/friends/search/FriendSearchTopView.h"
#include "services/twitter/TwitterMessages.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Friend::Search {

// The friend ranking's search menu: the id search, the search through the linked social account and,
// where the configuration allows it, an invitation carrying the player's own id through the share sheet.
// Its close reports once whether a search it opened changed the player's follows.
class FriendSearchTopController : public UI::UIController<UI::UITouchCheck::Context, FriendSearchTopView> {
public:
    static constexpr const char* ContentPath = "Friend/UIPopUpSearchTop";
    static constexpr const char* InviteConfigName = "allowInvite";

    // None when the template cannot be used.
    static FriendSearchTopController* Open();
    // The configuration row allows invitations with a value above 0.
    static bool InviteAllowed();
    // The invitation's text, with the player's own id.
    static std::string InviteMessage();

    void OnClickIdSearch();
    void OnClickTwitterSearch();
    void OnClickInvite();
    void OnClickHelp() {}
    void OnCloseClick();

    bool IsDirty() const { return isDirty; }
    std::function<void(bool isDirty)> OnQuit;

protected:
    void OnDestroy() override;

private:
    using TwitterSearchReply = Data::TypeMap::Twitter::SearchTwitterLinkUserRes;

    void enableTouch(bool on) { context().SetTouchEnable(on); }
    // After the search's question closed through Yes: the relink for a lost link, else the players found.
    void showTwitterSearch();

    bool isDirty = false;
    std::optional<TwitterSearchReply> searchReply;
};

}  // namespace Brevant::Scenes::Friend::Search
