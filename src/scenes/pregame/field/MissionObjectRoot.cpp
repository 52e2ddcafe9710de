#include "scenes/pregame/field/MissionObjectRoot.h"

namespace Brevant::App::PreGame {

void MissionObjectRoot::SetActivity(bool isValue) {
    // Only a change is written, so that a steady ring does not mark its decor changed every frame.
    if (mainRoot && mainRoot->ActiveSelf() != isValue) {
        mainRoot->SetActive(isValue);
    }
}

}  // namespace Brevant::App::PreGame
