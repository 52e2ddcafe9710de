/*
 * Applies the menu's state to its widgets, skipping a widget whose reference is empty.
 */
#include "scenes/home/shared/MenuView.h"

namespace Brevant::UI {

void MenuView::SetSerialCodeShown(bool shown) {
    if (cerealCodeButton) {
        cerealCodeButton->SetActive(shown);
    }
}

void MenuView::SetGPSButtonImage(bool isSignedIn) {
    // Stored before the image is tested, so ShowsSignedIn answers correctly even without a mark.
    showsSignedIn = isSignedIn;
    if (gpsButtonImage) {
        gpsButtonImage->SetColor(isSignedIn ? signInImage : signOutImage);
    }
}

}  // namespace Brevant::UI
