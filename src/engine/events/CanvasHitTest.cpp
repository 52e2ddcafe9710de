#include "engine/events/CanvasHitTest.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/Session.h"
#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/FramePlacement.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"

namespace Engine {
namespace {

struct HitTests {
    std::vector<CanvasHitTest*> enabled;
};

HitTests& hitTests() {
    return Session::Current().Get<HitTests>();
}

auto rankOf(const RaycastHit& hit) {
    const DrawOrder& o = hit.order;
    return std::tie(hit.viewRank, o.layerRank, o.order, o.group, o.groupLayerRank, o.groupOrder);
}

}  // namespace

void CanvasHitTest::OnEnable() {
    hitTests().enabled.push_back(this);
}

void CanvasHitTest::OnDisable() {
    std::erase(hitTests().enabled, this);
}

void CanvasHitTest::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const {
    const auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) {
        return;
    }
    for (const GraphicRegistry::CanvasGraphics& entry : GraphicRegistry::Canvases()) {
        if (entry.canvas != canvas) {
            continue;
        }
        const Camera* camera = canvas->EventCamera();
        Vec2 world = screenPoint;
        float viewRank = std::numeric_limits<float>::infinity();
        if (camera) {
            if (!camera->PixelRect().Contains(screenPoint)) {
                return;
            }
            Vec3 p = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
            world = {p.x, p.y};
            viewRank = camera->Depth();
        }
        uint64_t epoch = FramePlacement::Epoch();
        for (auto it = entry.graphics.rbegin(); it != entry.graphics.rend(); ++it) {
            Graphic* graphic = *it;
            if (graphic->HitAt(world, screenPoint, camera, epoch)) {
                hits.push_back(RaycastHit{graphic, graphic->GetSceneObject(), entry.canvas, camera,
                                          screenPoint, world, viewRank, graphic->CurrentDrawOrder()});
            }
        }
        return;
    }
}

void CanvasHitTest::RaycastAll(Vec2 screenPoint, std::vector<RaycastHit>& hits) {
    hits.clear();
    for (const CanvasHitTest* test : hitTests().enabled) {
        test->Raycast(screenPoint, hits);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return rankOf(a) > rankOf(b); });
}

std::vector<RaycastHit> CanvasHitTest::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

}  // namespace Engine
