#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Engine {
class Component;
}

namespace Brevant::UI {
class UIPopupFramePrefab;
class UIButton;
}

namespace Brevant::Support {

// What a player taps next on the screen showing, front-most first: a dialog's answer (the encore offer's
// as told, an opening notice's and a login bonus sheet's close), the title's start, the button the tutorial's arrow points at, Home's play button when told to play from there, the pre-game's team editing's done, the pre-game's way to a play (the heart popup's start, the
// macaron page's chance time once a visit while one can start, one boost item, the start, the challenge), and the result pages' closes, else the result screen's middle, which closes a
// page that waits for a touch anywhere. Only a button a finger would reach counts: active, interactable,
// and with nothing lying over its middle.
class HeadlessButtons {
public:
    struct Choices {
        bool takeEncore = true;
        // The pre-game's boost strip needs no tap on this visit: an item is on, or taps are given up.
        bool itemPicked = false;
        // A play is still to be made and nothing else opens the pre-game from Home.
        bool playFromHome = false;
        // The macaron page's chance-time button was tapped on this visit of the pre-game.
        bool chanceTimeAsked = false;
    };
    struct Target {
        // None for a touch on the screen itself.
        UI::UIButton* button = nullptr;
        Engine::Vec2 at;
        std::string name;
    };

    static std::optional<Target> Next(const Choices& choices);
    // Each button Next looked at and why it is not pressed, for a player who finds nothing to tap.
    static std::string Refusals(const Choices& choices);
    // Where a finger lands on the button (or any part laid out on a canvas): the middle of its rectangle, in
    // screen pixels.
    static std::optional<Engine::Vec2> ScreenPointOf(const Engine::Component& target);
    // Where a finger would press the button, none when it would not: hidden, not interactable or covered.
    static std::optional<Engine::Vec2> Reachable(const UI::UIButton& button);
    // The same for a part that is no button (a toggle): none when it is hidden or covered.
    static std::optional<Engine::Vec2> Touchable(const Engine::Component& target);
    // Whether a popup frame or the tutorial's popup is open.
    static bool PopupShown();
    // The T in a popup's contents whose frame is not on its way out; none without one.
    template <class T>
    static T* InOpenPopup() {
        for (T* contents : Engine::SceneObject::FindComponentsOfType<T>()) {
            auto* frame = contents->GetSceneObject()->template GetComponentInParent<UI::UIPopupFramePrefab>();
            if (frame && !frame->IsClosing()) {
                return contents;
            }
        }
        return nullptr;
    }
    // Whether the button is one of the pre-game's boost strip.
    static bool IsBoostItem(const UI::UIButton& button);
    // What the player has to close before Home takes a tap: a popup frame, an opening notice, a login
    // bonus's sheet, a help.
    static bool OverHome();
    // The popup frame round a popup's contents; none without contents.
    static UI::UIPopupFramePrefab* FrameOf(const Engine::Component* contents);
    // Nothing moving or loading that a tap could be lost to.
    static bool Still();
    static bool IsChanceTime(const UI::UIButton& button);

private:
    static std::vector<UI::UIButton*> candidates(const Choices& choices, bool& result);
};

}  // namespace Brevant::Support
