#include "scenes/draws/card/CardGachaDirection.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::BrightwingShop {

void CardGachaDirection::Dispose() {
    Engine::Destroy(GetSceneObject());
}

void CardGachaDirection::OnUpdate() {
    if (finished || !onFinish) {
        return;
    }
    finished = true;
    // The action may dispose of this direction, so it runs from a copy.
    auto finish = std::move(onFinish);
    Extensions::ActionExtension::SafeCall(finish);
}

}  // namespace Brevant::Scenes::BrightwingShop
