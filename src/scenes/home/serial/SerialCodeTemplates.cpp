/*
 * Pairs each popup's template name with its controller's Build function, which is handed over here
 * and not called, and returns both as assets.
 */
#include "scenes/home/serial/SerialCodeTemplates.h"

#include "engine/scene/Template.h"
#include "scenes/home/serial/UIPopupCerealCodeController.h"
#include "scenes/home/serial/UIPopupCerealCodeGetController.h"

namespace Brevant::Scenes::Menu {

std::vector<std::shared_ptr<Engine::Asset>> SerialCodeTemplates::Set() {
    return {std::make_shared<Engine::Template>("UIPopupCerealCode", UIPopupCerealCodeController::Build),
            std::make_shared<Engine::Template>("UIPopupCerealCodeGet", UIPopupCerealCodeGetController::Build)};
}

}  // namespace Brevant::Scenes::Menu
