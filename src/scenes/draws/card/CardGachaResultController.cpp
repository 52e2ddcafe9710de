#include "scenes/draws/card/CardGachaResultController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::BrightwingShop {

CardGachaResultController* CardGachaResultController::Open(ClassData data, std::function<void()> onClosed) {
    auto* result = Engine::SceneObject::Create("CardGachaResult")->AddComponent<CardGachaResultController>();
    result->data = std::move(data);
    result->onClosed = std::move(onClosed);
    return result;
}

void CardGachaResultController::OnQuit() {
    if (closed) {
        return;
    }
    closed = true;
    Engine::Destroy(GetSceneObject());
    auto close = std::move(onClosed);
    Extensions::ActionExtension::SafeCall(close);
}

void CardGachaResultController::OnUpdate() {
    OnQuit();
}

}  // namespace Brevant::Scenes::BrightwingShop
