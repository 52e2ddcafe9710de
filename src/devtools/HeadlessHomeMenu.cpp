#include "devtools/HeadlessHomeMenu.h"

#include <array>
#include <optional>
#include <string>

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/input/TouchManager.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/home/UIPopupContactController.h"
#include "scenes/home/shared/MenuController.h"
#include "scenes/home/shared/OptionController.h"
#include "scenes/home/shared/UIPopupOtherMenuController.h"
#include "ui/header/UIHeaderController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// Differs from the fingers of the other two Home visits, 3 and 5, so the touches cannot be mixed
// up.
constexpr int kMenuFinger = 4;

// The popup whose contents hold T, while its frame is not on its way out.
template <class T>
T* shown() {
    return HeadlessButtons::InOpenPopup<T>();
}

// Takes no arguments, so that the table below can hold an instance of it as a plain function
// pointer.
template <class T>
bool isShown() {
    return shown<T>() != nullptr;
}

struct MenuTap {
    // Where the entry is, or none while it cannot be tapped yet.
    Engine::Component* (*in)();
    const char* entry;
    // Whether the tap's popup has come.
    bool (*came)();
};

// The menu while none of the popups it opened shows.
Engine::Component* bareMenu() {
    // Null while options or contact show makes tapNext() return false, which leaves the player
    // free to close them before the next entry is tapped.
    return isShown<UI::OptionController>() || isShown<UI::Menu::UIPopupContactController>()
               ? nullptr
               : shown<UI::MenuController>();
}

// The order matters: an entry lives in what an earlier row opened, so Menu comes before Option,
// and Other before TermsOfService.
const std::array<MenuTap, 5>& menuTaps() {
    static const std::array<MenuTap, 5> all{{
        {[]() -> Engine::Component* {
             if (HeadlessButtons::OverHome()) {
                 return nullptr;
             }
             // Home's own header, not one a screen before it left behind.
             for (auto* header : Engine::SceneObject::FindComponentsOfType<UI::UIHeaderController>()) {
                 if (header->IsActiveAndEnabled()) {
                     return header;
                 }
             }
             return nullptr;
         },
         "Menu", isShown<UI::MenuController>},
        {[]() -> Engine::Component* { return shown<UI::MenuController>(); }, "Option", isShown<UI::OptionController>},
        {bareMenu, "Contact", isShown<UI::Menu::UIPopupContactController>},
        {bareMenu, "Other", isShown<UI::UIPopupOtherMenuController>},
        {[]() -> Engine::Component* { return shown<UI::UIPopupOtherMenuController>(); }, "TermsOfService",
         isShown<UI::UIPopupWebviewController>},
    }};
    return all;
}

// The first button of that name under contents, or null, which tapNext() treats like a button it
// cannot reach yet.
UI::UIButton* entryIn(Engine::Component& contents, const char* name) {
    for (UI::UIButton* button : contents.GetSceneObject()->GetComponentsInChildren<UI::UIButton>()) {
        if (button->GetSceneObject()->Name() == name) {
            return button;
        }
    }
    return nullptr;
}

// A missing Home controller counts as settling, so the step holds instead of tapping.
bool settling() {
    const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    return !home || !home->IsChainEnded() || UI::PopUpAnimeParameter::IsProgress() ||
           Core::Manager::TouchManager::isTouchFlag();
}

}  // namespace

bool HeadlessHomeMenu::Step(const std::function<bool()>& holds) {
    if (Done()) {
        return false;
    }
    if (tapped) {
        if (menuTaps()[next].came()) {
            tapped = false;
            frames = 0;
            ++next;
            return true;
        }
        // The tap set frames to 0, so the 90th call without the popup clears tapped, and the call
        // after it goes back to tapNext().
        if (++frames >= OpenFrames) {
            tapped = false;
        }
        return true;
    }
    return tapNext(holds);
}

bool HeadlessHomeMenu::Done() const {
    return next >= menuTaps().size();
}

bool HeadlessHomeMenu::tapNext(const std::function<bool()>& holds) {
    const MenuTap& tap = menuTaps()[next];
    Engine::Component* contents = tap.in();
    if (!contents) {
        // A popup the visit does not tap in is the player's to close.
        return false;
    }
    // The tour is asked last, once nothing is moving, so it is not consulted about a screen still
    // in motion.
    if (settling() || holds()) {
        return true;
    }
    UI::UIButton* button = entryIn(*contents, tap.entry);
    const std::optional<Engine::Vec2> at = button ? HeadlessButtons::Reachable(*button) : std::nullopt;
    // An entry still fading in is tried again for a while.
    if (!at && ++frames < OpenFrames) {
        return true;
    }
    if (!at) {
        // The order guards the later tests: button is known to be set before it is read, and
        // "covered" is left only when ScreenPointOf gave a point, so the raycast below may
        // dereference it.
        std::string why = !button                         ? "missing"
                          : !button->IsActiveAndEnabled()   ? "hidden"
                          : !button->IsInteractable()       ? "not interactable"
                          : !HeadlessButtons::ScreenPointOf(*button) ? "off the screen"
                                                             : "covered";
        if (why == "covered") {
            const auto hits = Engine::CanvasHitTest::RaycastAll(*HeadlessButtons::ScreenPointOf(*button));
            why += hits.empty() ? std::string(" by nothing") : " by " + hits.front().object->Name();
        }
        Engine::Log::Error(std::string("The headless player cannot reach the menu's ") + tap.entry + " (" + why +
                           ") and leaves the menu");
        // Makes Done() true at once: a missing Option at index 1 jumps to 5, and Contact is not
        // tried. The false result lets the player close the menu.
        next = menuTaps().size();
        return false;
    }
    Engine::Log::Info(std::string("The headless player taps the menu's ") + tap.entry);
    Engine::Input::InjectTouchDown(kMenuFinger, at->x, at->y);
    Engine::Input::InjectTouchUp(kMenuFinger, at->x, at->y);
    tapped = true;
    frames = 0;
    return true;
}

}  // namespace Brevant::Support
