/*
 * Drives the present box through a table of nine steps, each pairing a function that finds what to
 * tap with one that tells whether the tap worked. Step() taps through tapNext() and then polls
 * came() before moving on; a tap without effect is repeated, while a target that stays out of
 * reach is passed over. The finders look the popups up afresh each time, so no pointer is kept
 * between frames. Most of them build on freeBox(), which yields the box only while it is in front
 * and idle.
 */
#include "devtools/HeadlessHomePresentBox.h"

#include <array>
#include <optional>

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ButtonWidget.h"
#include "framework/input/TouchManager.h"
#include "network/NetworkManager.h"
#include "scenes/home/PageMainSceneHomeView.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/home/shared/PresentBoxMainController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {
// Named apart from the other visits' helpers, which share their build batch.
namespace presentvisit {

using UI::PresentBox::PresentBoxMainController;
using PresentSort = PresentBoxMainController::PresentSort;
using ItemStatus = UI::PresentBox::PresentBoxMainLogic::ItemStatus;

// Differs from the fingers of the other Home visits, 3 and 4.
constexpr int kPresentFinger = 5;

PresentBoxMainController* box() {
    return HeadlessButtons::InOpenPopup<PresentBoxMainController>();
}

// What a take brought, or its notice: the frame in front of the box, none while the box is in front.
UI::UIPopupFramePrefab* overBox() {
    // A frame on its way out is ignored, and one without contents counts as over the box, since it
    // cannot be the box's own.
    for (auto* frame : Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefab>()) {
        const auto& contents = frame->GetData().objPopupContents;
        if (!frame->IsClosing() && (!contents || !contents->GetComponent<PresentBoxMainController>())) {
            return frame;
        }
    }
    return nullptr;
}

// The box with nothing over it and no answer awaited.
PresentBoxMainController* freeBox() {
    PresentBoxMainController* shown = box();
    // view is part of the test, so whoever gets a box from here can read view without checking it
    // again.
    return shown && !shown->isReceiving && !overBox() && shown->view ? shown : nullptr;
}

// Null contents give null, so boxClose() can pass on freeBox()'s result unchecked.
UI::UIButton* frameClose(const Engine::Component* contents) {
    auto* frame = contents ? contents->GetSceneObject()->GetComponentInParent<UI::UIPopupFramePrefab>() : nullptr;
    return frame ? &frame->BottomClose() : nullptr;
}

// Null while something is over Home, which makes tapNext() hand the frame to the player on the
// first step.
Engine::Component* homePresentButton() {
    if (HeadlessButtons::OverHome()) {
        return nullptr;
    }
    auto* view = Engine::SceneObject::FindComponentOfType<Scenes::Home::PageMainSceneHomeView>();
    if (!view) {
        return nullptr;
    }
    for (UI::UIButton* button : view->GetSceneObject()->GetComponentsInChildren<UI::UIButton>()) {
        if (button->GetSceneObject()->Name() == "PresentButton") {
            return button;
        }
    }
    return nullptr;
}

Engine::Component* filterList() {
    PresentBoxMainController* shown = freeBox();
    return shown ? shown->view->dropdownSort.Get() : nullptr;
}

// The enum value serves as the child index, so the list's children must stand in the order of
// PresentSort. A list with too few children gives null rather than a wrong option.
Engine::Component* filterOption() {
    PresentBoxMainController* shown = box();
    Engine::SceneObject* list = shown && shown->view->dropdownSort ? shown->view->dropdownSort->List() : nullptr;
    const int option = static_cast<int>(PresentSort::HeartOther);
    if (!list || list->GetTransform()->ChildCount() <= option) {
        return nullptr;
    }
    return list->GetTransform()->GetChild(option)->GetSceneObject()->GetComponent<Engine::ButtonWidget>();
}

// The row is found by its Number, not by its place among the children. An empty box gives null,
// and the step is passed over after its wait.
Engine::Component* firstReceive() {
    PresentBoxMainController* shown = freeBox();
    if (!shown || shown->Shown().empty() || !shown->view->commonUIList) {
        return nullptr;
    }
    for (auto* row : shown->view->commonUIList->GetSceneObject()
                         ->GetComponentsInChildren<UI::PresentBox::ScrollListItemPresentBox>()) {
        if (row->Number == 0) {
            return row->buttonConfirm.Get();
        }
    }
    return nullptr;
}

Engine::Component* receiveAll() {
    PresentBoxMainController* shown = freeBox();
    return shown && !shown->Shown().empty() ? shown->view->buttonReceiveAll.Get() : nullptr;
}

// Needs the box open as well as a frame in front, so a popup seen without the box is not closed
// from here.
Engine::Component* dialogClose() {
    UI::UIPopupFramePrefab* front = box() ? overBox() : nullptr;
    return front ? &front->BottomClose() : nullptr;
}

Engine::Component* historyButton() {
    PresentBoxMainController* shown = freeBox();
    if (!shown || !shown->view->receiptBlock) {
        return nullptr;
    }
    for (UI::UIButton* button : shown->view->receiptBlock->GetComponentsInChildren<UI::UIButton>()) {
        if (button->GetSceneObject()->Name() == "History") {
            return button;
        }
    }
    return nullptr;
}

Engine::Component* boxClose() {
    return frameClose(freeBox());
}

bool boxShown() {
    return freeBox() != nullptr;
}
bool filterShown() {
    PresentBoxMainController* shown = box();
    return shown && shown->view->dropdownSort && shown->view->dropdownSort->IsShown();
}
// The new sort value alone is not enough: the next step reads the rows, so a connection still
// running must end first.
bool filtered() {
    PresentBoxMainController* shown = freeBox();
    return shown && shown->presentSort == PresentSort::HeartOther && !Core::Manager::NetworkManager::IsConnecting();
}
// Uses box() and not freeBox(), which is null as soon as a frame is in front.
bool dialogShown() {
    return box() && overBox();
}
// Stricter than the frame being gone: the box must also have stopped receiving before the next
// step starts.
bool dialogClosed() {
    return freeBox() != nullptr;
}
bool takenShown() {
    PresentBoxMainController* shown = freeBox();
    return shown && shown->logic.SelectedStatus == ItemStatus::History;
}
bool boxClosed() {
    return box() == nullptr;
}

// One step of the visit: target may give null while there is nothing to tap, and came is polled
// after the tap.
struct PresentTap {
    const char* what;
    Engine::Component* (*target)();
    bool (*came)();
    // The name the tour takes the screen under before the tap; empty: Home's.
    const char* screen;
};

// Each take is followed by its own close step. In an empty box neither has a target, so indices 3
// to 6 are each passed over on their 90th try, about 360 calls in all, before the taken page is
// tapped.
const std::array<PresentTap, 9>& presentTaps() {
    static const std::array<PresentTap, 9> all{{
        {"Home's present button", homePresentButton, boxShown, ""},
        {"the box's filter list", filterList, filterShown, ""},
        {"the filter of all but hearts", filterOption, filtered, ""},
        {"a present's receive button", firstReceive, dialogShown, ""},
        {"the close of what came", dialogClose, dialogClosed, ""},
        {"the box's take-all button", receiveAll, dialogShown, ""},
        {"the close of what came", dialogClose, dialogClosed, ""},
        {"the box's taken page", historyButton, takenShown, ""},
        {"the box's close", boxClose, boxClosed, HeadlessHomePresentBox::TakenScreen},
    }};
    return all;
}

// A running connection counts as settling too, so no tap is made while an answer is awaited.
bool settling() {
    const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    return !home || !home->IsChainEnded() || UI::PopUpAnimeParameter::IsProgress() ||
           Core::Manager::TouchManager::isTouchFlag() || Core::Manager::NetworkManager::IsConnecting();
}

// Targets come as plain components, since the filter's list and option need not be UIButtons; the
// cast picks the check that fits.
std::optional<Engine::Vec2> reachable(const Engine::Component& target) {
    if (const auto* button = dynamic_cast<const UI::UIButton*>(&target)) {
        return HeadlessButtons::Reachable(*button);
    }
    return HeadlessButtons::Touchable(target);
}

}  // namespace presentvisit
}  // namespace

bool HeadlessHomePresentBox::Step(const std::function<bool(const std::string&)>& holds) {
    if (Done()) {
        return false;
    }
    if (tapped) {
        if (presentvisit::presentTaps()[next].came()) {
            tapped = false;
            frames = 0;
            // Moves on only when the effect is seen; the next step's target is first looked up on
            // the following call.
            ++next;
            return true;
        }
        if (++frames >= OpenFrames) {
            tapped = false;
            // The same counter times tapNext()'s wait for a target. Left at 90, it would pass the
            // step over on the first call that found the target out of reach.
            frames = 0;
        }
        return true;
    }
    return tapNext(holds);
}

bool HeadlessHomePresentBox::Done() const {
    return next >= presentvisit::presentTaps().size();
}

bool HeadlessHomePresentBox::tapNext(const std::function<bool(const std::string&)>& holds) {
    const presentvisit::PresentTap& tap = presentvisit::presentTaps()[next];
    // Before the box opens, what is over Home is the player's to close.
    if (next == 0 && !tap.target()) {
        return false;
    }
    // For the last step this keeps the box open until the tour has taken the taken page.
    if (presentvisit::settling() || holds(tap.screen)) {
        return true;
    }
    Engine::Component* target = tap.target();
    const std::optional<Engine::Vec2> at = target ? presentvisit::reachable(*target) : std::nullopt;
    // The count rises only while there is no point to tap: 89 calls wait, and the 90th falls
    // through to pass the step over.
    if (!at && ++frames < OpenFrames) {
        return true;
    }
    // Clears the count for either outcome: the wait for the tap's effect, or the next step's wait
    // for its target.
    frames = 0;
    if (!at) {
        Engine::Log::Info(std::string("The headless player finds no ") + tap.what + " and passes it over");
        // Only this step is dropped and the visit goes on, so a box with nothing to take still
        // gets its taken page opened and is closed.
        ++next;
        return true;
    }
    Engine::Log::Info(std::string("The headless player taps ") + tap.what);
    Engine::Input::InjectTouchDown(presentvisit::kPresentFinger, at->x, at->y);
    Engine::Input::InjectTouchUp(presentvisit::kPresentFinger, at->x, at->y);
    tapped = true;
    return true;
}

}  // namespace Brevant::Support
