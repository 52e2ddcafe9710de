/*
 * Shows one of two optional images by selection state; a missing image is skipped.
 */
#include "scenes/pregame/touch/UIPager.h"

namespace Brevant::App::PreGame {

void UIPager::SetActive(bool isSelected) {
    if (imageHolderOn) {
        imageHolderOn->SetActive(isSelected);
    }
    if (imageHolderOff) {
        imageHolderOff->SetActive(!isSelected);
    }
}

}  // namespace Brevant::App::PreGame
