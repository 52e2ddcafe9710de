#pragma once

#include <functional>
#include <optional>
#include <string>

#include "scenes/friends/shared/FriendInviteView.h"
#include "services/friend/FriendMessages.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Friends {

// The offer to look up the player whose invitation opened the app, shown by Home. Yes holds on until the
// lookup of the held id has answered: a found player's profile opens, an unknown one is told; a lookup
// that failed keeps the offer up for another Yes.
class FriendInviteController : public UI::UIController<UI::UITouchCheck::Context, FriendInviteView> {
public:
    using Reply = Data::TypeMap::Friend::FriendGetPlayerIdDataRes;
    static constexpr const char* ContentPath = "Friend/UIPopUpInvitationConfirm";
    static constexpr const char* NotFoundKey = "Friend_0003";

    // None when the template cannot be used.
    static FriendInviteController* Open(std::string searchId);

    // Runs once: after No or the close, after the profile opened from Yes has quit, or after the
    // not-found message.
    std::function<void()> OnQuit;

protected:
    void OnDestroy() override;

private:
    void lookUp(std::function<void()> proceed);
    void showFound();
    void quit();

    std::optional<Reply> reply;
};

}  // namespace Brevant::Scenes::Friends
