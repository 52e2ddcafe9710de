/*
 * Sets a list's new count at once and leaves the scroll to a routine that first waits for the end
 * of the frame.
 */
#include "scenes/friends/ranking/FriendListScroll.h"

#include "engine/routine/WaitInstructions.h"

namespace Brevant::Scenes::Friend {

void FriendListScroll::ShowCount(Engine::Component& host, const Engine::Ref<UI::CommonUIList>& list, int count,
                                 int index) {
    if (!list) {
        return;
    }
    list->ResetList(count);
    host.StartRoutine(scrollAfterFrame(list, index));
}

// The list is taken by value because the coroutine runs on after ShowCount has returned; a
// reference parameter could dangle by then.
Engine::Routine FriendListScroll::scrollAfterFrame(Engine::Ref<UI::CommonUIList> list, int index) {
    co_yield Engine::WaitForEndOfFrame{};
    if (list) {
        list->SetScrollPosition(index);
    }
}

}  // namespace Brevant::Scenes::Friend
