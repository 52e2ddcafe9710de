#include "scenes/puzzle/replay/PlayPresses.h"

#include <algorithm>

#include "puzzle/view/IPuzzlePresentation.h"
#include "puzzle/view/UIPopupEncoreConfirm.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "scenes/puzzle/ScenePuzzle.h"

namespace Brevant::Scenes::Puzzle {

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
        hud->OnResume();
    } else if (name == "retire" && hud) {
        hud->OnRetire();
    } else if (name == "encoreYes" && encore) {
        encore->OnYes();
    } else if (name == "encoreNo" && encore) {
        encore->OnNo();
    } else {
        return IsKnown(name);
    }
    return true;
}

}  // namespace Brevant::Scenes::Puzzle
