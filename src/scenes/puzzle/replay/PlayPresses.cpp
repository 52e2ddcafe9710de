/*
 * Turns a button's name into a call on the play's scene, its display or the popup that is up. The
 * display and the popups are looked up at the moment of the press, so a name acts on what is
 * showing then. A name outside the shared list is refused.
 */
#include "scenes/puzzle/replay/PlayPresses.h"

#include <algorithm>

#include "puzzle/view/IPuzzlePresentation.h"
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"
#include "puzzle/view/popup/UIPopupPause.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "scenes/puzzle/ScenePuzzle.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::Puzzle {
namespace {

// Through the popup's continue while it is up, as the player's press goes.
void resume(UIGameMain& hud) {
    UIPopupPause* popup = UIPopupPause::Current();
    if (UI::UIPopupFramePrefab* frame = popup ? popup->Frame() : nullptr) {
        frame->OnClickYes();
        return;
    }
    hud.OnResume();
}

// The popup's stop and the confirmation's yes.
void retire(UIGameMain& hud) {
    UIPopupPause* popup = UIPopupPause::Current();
    if (UI::UIPopupFramePrefab* frame = popup ? popup->Frame() : nullptr) {
        frame->OnClickNo();
        // Asked for only after the stop press; when there is no confirmation, nothing more is
        // pressed.
        if (UI::UIPopupFramePrefab* confirmation = popup->StopConfirmation()) {
            confirmation->OnClickYes();
        }
        return;
    }
    hud.OnRetire();
}

}  // namespace

bool PlayPresses::IsKnown(std::string_view name) {
    return std::find(Names.begin(), Names.end(), name) != Names.end();
}

bool PlayPresses::Press(ScenePuzzle& scene, std::string_view name) {
    UIGameMain* hud = scene.gameMain.Get();
    UIPopupEncoreConfirm* encore = UIPopupEncoreConfirm::Current();
    if (name == "skill") {
        scene.On_BtnSkill();
    } else if (name == "special") {
        scene.OnPressSpecialSkill();
    } else if (name == "fan") {
        scene.OnBtnFanLeft();
    } else if (name == "pause") {
        scene.Presentation()->OnPauseBtnPrs();
    } else if (name == "resume" && hud) {
        resume(*hud);
    } else if (name == "retire" && hud) {
        retire(*hud);
    } else if (name == "encoreYes" && encore) {
        encore->OnYes();
    } else if (name == "encoreNo" && encore) {
        encore->OnNo();
    } else {
        // A known name whose display or popup is absent lands here too: "encoreYes" with no offer
        // up presses nothing yet returns true, while "jump" returns false. True means that the
        // name is known, not that a button was pressed.
        return IsKnown(name);
    }
    return true;
}

}  // namespace Brevant::Scenes::Puzzle
