/*
 * Creates the team edit page with its arguments and raises EventOnEnd when the page ends.
 */
#include "scenes/teamedit/PageTeamEditController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::TeamEdit {

PageTeamEditController* PageTeamEditController::Open(Args args) {
    auto* page = Engine::SceneObject::Create("PageTeamEdit")->AddComponent<PageTeamEditController>();
    // Set after AddComponent returns, so the component's constructor cannot read them.
    page->arguments = std::move(args);
    return page;
}

void PageTeamEditController::End() {
    Extensions::ActionExtension::SafeCall(EventOnEnd);
}

}  // namespace Brevant::Scenes::TeamEdit
