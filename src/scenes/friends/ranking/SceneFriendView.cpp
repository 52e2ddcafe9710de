/*
 * Hands the scene's arguments to the ranking controller and passes its quit on to whoever set the
 * view's own OnQuit.
 */
#include "scenes/friends/ranking/SceneFriendView.h"

#include "scenes/friends/SceneFriendArgs.h"

namespace Brevant::Scenes::Friend {

void SceneFriendView::DisplayFriendTop(const SceneFriendArgs& args) {
    if (!rankingController) {
        return;
    }
    rankingController->Init(args.Answer);
    // The view's OnQuit is read when the ranking quits, not here, so it may be set or replaced
    // after this call.
    rankingController->OnQuit = [this] {
        if (OnQuit) {
            OnQuit();
        }
    };
}

}  // namespace Brevant::Scenes::Friend
