#include "devtools/HeadlessHomeButtons.h"

#include <array>
#include <optional>
#include <string>

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/input/TouchManager.h"
#include "player/DataManager.h"
#include "scenes/home/PageMainSceneHomeView.h"
#include "scenes/home/SceneHomeController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupController.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// The tap's finger; the stand-in player's own has lifted before the step is asked.
constexpr int kButtonFinger = 3;

struct HomeButton {
    const char* name;
    // Whether the button opens the popup the visit is for.
    bool (*due)();
};

const std::array<HomeButton, 2>& homeButtons() {
    static const std::array<HomeButton, 2> all{{
        {"ScheduleButton", [] { return true; }},
        // Below the beginner's stars the help button opens the beginner's help instead.
        {"BeginnerHelpButton",
         [] {
             return Core::Manager::DataManager::Instance().User().Star >=
                    Scenes::Home::PageMainSceneHomeView::ActionLimitBeginer;
         }},
    }};
    return all;
}

UI::UIButton* buttonNamed(const char* name) {
    auto* view = Engine::SceneObject::FindComponentOfType<Scenes::Home::PageMainSceneHomeView>();
    if (!view) {
        return nullptr;
    }
    for (UI::UIButton* button : view->GetSceneObject()->GetComponentsInChildren<UI::UIButton>()) {
        if (button->GetSceneObject()->Name() == name) {
            return button;
        }
    }
    return nullptr;
}

// Home through its start-up popups, with nothing over it and no touch or popup still settling.
bool homeFree() {
    const auto* home = Engine::SceneObject::FindComponentOfType<Scenes::Home::SceneHomeController>();
    return home && home->IsChainEnded() && !HeadlessButtons::PopupShown() &&
           !UI::PopUpAnimeParameter::IsProgress() && !Core::Manager::TouchManager::isTouchFlag();
}

}  // namespace

bool HeadlessHomeButtons::Step() {
    if (next >= homeButtons().size()) {
        return false;
    }
    if (tapped) {
        if (HeadlessButtons::PopupShown()) {
            tapped = false;
            ++next;
            return false;
        }
        // The tap did not open its popup: it is made again.
        if (++frames >= OpenFrames) {
            tapped = false;
        }
        return true;
    }
    return tapNext();
}

bool HeadlessHomeButtons::Done() const {
    return next >= homeButtons().size();
}

bool HeadlessHomeButtons::tapNext() {
    while (next < homeButtons().size() && !homeButtons()[next].due()) {
        ++next;
    }
    if (next >= homeButtons().size()) {
        return false;
    }
    // What is over Home is the player's to close first.
    if (HeadlessButtons::OverHome()) {
        return false;
    }
    if (!homeFree()) {
        return true;
    }
    UI::UIButton* button = buttonNamed(homeButtons()[next].name);
    const std::optional<Engine::Vec2> at = button ? HeadlessButtons::Reachable(*button) : std::nullopt;
    if (!at) {
        Engine::Log::Error(std::string("The headless player cannot reach Home's ") +
                           homeButtons()[next].name + " and leaves it");
        ++next;
        return true;
    }
    Engine::Log::Info(std::string("The headless player taps ") + homeButtons()[next].name);
    Engine::Input::InjectTouchDown(kButtonFinger, at->x, at->y);
    Engine::Input::InjectTouchUp(kButtonFinger, at->x, at->y);
    tapped = true;
    frames = 0;
    return true;
}

}  // namespace Brevant::Support
