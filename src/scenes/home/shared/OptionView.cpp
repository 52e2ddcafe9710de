/*
 * Activates the chosen tab's page and deactivates the other, passing over a root that is not set.
 */
#include "scenes/home/shared/OptionView.h"

namespace Brevant::UI {

void OptionView::ShowTab(OptionModel::TabType tab) {
    if (gameTabRoot) {
        gameTabRoot->SetActive(tab == OptionModel::TabType::Game);
    }
    if (pushTabRoot) {
        pushTabRoot->SetActive(tab == OptionModel::TabType::Push);
    }
}

}  // namespace Brevant::UI
