#include "scenes/home/shared/MenuView.h"

namespace Brevant::UI {

void MenuView::SetSerialCodeShown(bool shown) {
    if (cerealCodeButton) {
        cerealCodeButton->SetActive(shown);
    }
}

}  // namespace Brevant::UI
