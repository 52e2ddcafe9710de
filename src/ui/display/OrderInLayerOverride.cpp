/*
 * Copies an animated float to the draw order of the object's renderers and canvas, touching them
 * only when its whole part changes. Enabling resets the float to the default.
 */
#include "ui/display/OrderInLayerOverride.h"

namespace Brevant::UI {

void OrderInLayerOverride::OnEnable() {
    sortingOrder = static_cast<float>(defaultSortingOrder);
}

void OrderInLayerOverride::OnLateUpdate() {
    // The cast cuts toward zero, so 2.0 to 2.9 all give 2. The initial INT_MIN makes the first
    // pass apply.
    const int order = static_cast<int>(sortingOrder);
    if (order != lastOrder) {
        apply(order);
    }
}

void OrderInLayerOverride::apply(int order) {
    // Components are looked up once, on the first apply; later additions are not picked up.
    if (!cached) {
        for (Engine::Renderer* renderer : GetSceneObject()->GetComponents<Engine::Renderer>()) {
            renderers.emplace_back(renderer);
        }
        canvas = GetComponent<Engine::Canvas>();
        cached = true;
    }
    for (const Engine::Ref<Engine::Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetSortingOrder(order);
        }
    }
    if (canvas) {
        canvas->SetSortingOrder(order);
    }
    lastOrder = order;
}

}  // namespace Brevant::UI
