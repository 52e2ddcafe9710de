/*
 * Copies the two configured values to the object's renderer, and does nothing when there is no
 * renderer.
 */
#include "ui/display/SortingLayerController.h"

#include "engine/render/Renderer.h"

namespace Brevant::UI {

void SortingLayerController::Apply() {
    if (auto* renderer = GetComponent<Engine::Renderer>()) {
        renderer->SetSortingLayerName(sortingLayerName);
        renderer->SetSortingOrder(sortingOrder);
    }
}

}  // namespace Brevant::UI
