#pragma once

#include <climits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {

// Lets an animation drive the draw order of its object: late in each frame the whole part of the
// animated value goes to every renderer of the object and to its canvas, when it changed.
class OrderInLayerOverride : public Engine::Component {
public:
    float sortingOrder = 0.0f;
    int defaultSortingOrder = 0;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void apply(int order);

    int lastOrder = INT_MIN;
    bool cached = false;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Brevant::UI
