/*
 * Walks the cheering-boost visit one frame at a time: `Step` picks the target and the condition
 * that proves a tap worked, while the shared `visit` does the tapping, counting and waiting. The
 * stage is handed to `visit` together with the one to follow, and runs from Home's button through
 * the explanation and the list back to Home.
 */
#include "devtools/HeadlessBoostList.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "scenes/friends/shared/FollowerBoostListController.h"
#include "scenes/home/shared/UIPopupFirstViewCheerCtrl.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Support {
namespace {

// The visit's finger; the stand-in player's own has lifted before the visit is asked.
constexpr int kBoostListFinger = 9;
constexpr const char* kBoostExplanationScreen = "home cheering explanation";
constexpr const char* kBoostListScreen = "home cheering boost list";

using Scenes::Friends::FollowerBoostListController;
using Scenes::Home::UIPopupFirstViewCheerCtrl;

// Looked up anew at each call, so no pointer to a popup is kept over frames in which it may close.
FollowerBoostListController* boostListShown() {
    return HeadlessButtons::InOpenPopup<FollowerBoostListController>();
}

std::optional<Engine::Vec2> boostListClose() {
    FollowerBoostListController* list = boostListShown();
    UI::UIPopupFramePrefab* frame = list ? HeadlessButtons::FrameOf(list) : nullptr;
    // No point is given until the list's model has its scroll and a finger would really reach the
    // close, so a covered or hidden close is not tapped.
    return frame && list->Model().Scroll ? HeadlessButtons::Reachable(frame->BottomClose()) : std::nullopt;
}

}  // namespace

HeadlessBoostList::HeadlessBoostList() : visit(kBoostListFinger, "the cheering-boost list") {}

bool HeadlessBoostList::Step(const std::function<bool(const std::string&)>& tourHolds) {
    // A value from `Begin` is the whole answer for this frame; only without one does the frame go
    // on to the stages below.
    if (const std::optional<bool> begun =
            visit.Begin(stage, "ExpBoostButton", "Home's boost button", Stage::explanation)) {
        return *begun;
    }
    visit.Count();
    switch (stage) {
        case Stage::explanation: {
            // A device that has seen the explanation opens the list at once.
            if (boostListShown()) {
                // The stage is moved by hand here, without a tap, so the visit is restarted along
                // with it.
                stage = Stage::list;
                visit.Restart();
                return true;
            }
            const auto* explanation = HeadlessButtons::InOpenPopup<UIPopupFirstViewCheerCtrl>();
            // The list being open is the proof that the close was tapped, not the explanation
            // being gone. Until the explanation is shown there is no point to tap.
            return visit.TapWhenTaken(
                explanation && explanation->IsShown() ? HeadlessVisit::PopupClose() : std::nullopt,
                "the cheering explanation's close", kBoostExplanationScreen, tourHolds,
                [] { return boostListShown() != nullptr; }, stage, Stage::list);
        }
        case Stage::list:
            // The same call with the opposite proof: here the list has to be gone before the stage
            // moves on.
            return visit.TapWhenTaken(boostListClose(), "the cheering-boost list's close", kBoostListScreen, tourHolds,
                                      [] { return boostListShown() == nullptr; }, stage, Stage::back);
        case Stage::back:
            return visit.EndInHome(stage);
        default:
            return false;
    }
}

}  // namespace Brevant::Support
