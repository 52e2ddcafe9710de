/*
 * Finds the graphics under a screen point. Enabled hit tests list themselves in the session;
 * RaycastAll lets each append its hits, then sorts them by view rank and draw order. A hit test
 * keeps a list of candidate rectangles, rebuilt when the placement epoch or the canvas structure
 * changes, and walks it backwards so that later graphics come first.
 */
#include "engine/events/CanvasHitTest.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/core/Session.h"
#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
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

// Holds references into the hit, so the result must not outlive it. Fields compare in order: an
// infinite view rank beats a depth of 5 whatever the draw orders are.
auto rankOf(const PointerHit& hit) {
    const DrawOrder& o = hit.order;
    return std::tie(hit.viewRank, o.layerRank, o.order, o.group, o.groupLayerRank, o.groupOrder);
}

}  // namespace

// Which hit test takes a graphic depends on where hit tests stand in the tree.
void CanvasHitTest::OnCreate() {
    Canvas::StructureChanged();
}

void CanvasHitTest::OnDestroy() {
    Canvas::StructureChanged();
}

void CanvasHitTest::OnEnable() {
    hitTests().enabled.push_back(this);
}

void CanvasHitTest::OnDisable() {
    std::erase(hitTests().enabled, this);
}

void CanvasHitTest::refreshCandidates(const Canvas* canvas, const std::vector<Graphic*>& graphics,
                                      uint64_t epoch) {
    uint64_t revision = Canvas::StructureRevision();
    // Both must match: the epoch covers moved rectangles, the revision a changed tree, which can
    // hand a graphic to another hit test within one epoch.
    if (epoch == candidatesEpoch_ && revision == candidatesRevision_) {
        return;
    }
    candidatesEpoch_ = epoch;
    candidatesRevision_ = revision;
    candidates_.clear();
    for (Graphic* graphic : graphics) {
        // The graphics come from the root canvas's list, so those that another canvas's hit test
        // takes are passed over here.
        if (graphic->HitTarget() && graphic->HitCanvas() == canvas) {
            candidates_.push_back({graphic->InversePlacement(epoch),
                                   graphic->GetTransform()->GetLayoutRect()->LocalRect(), graphic});
        }
    }
}

void CanvasHitTest::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    const auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) {
        return;
    }
    const Canvas* root = canvas->RootCanvas();
    // Graphics are registered under root canvases; a nested canvas therefore looks up its root's
    // entry and returns after it.
    for (const GraphicRegistry::CanvasGraphics& entry : GraphicRegistry::Canvases()) {
        if (entry.canvas != root) {
            continue;
        }
        const Camera* camera = canvas->EventCamera();
        Vec2 world = screenPoint;
        // Stays infinite without an event camera, which sorts the canvas before those with a
        // finite camera depth; its world point is then the screen point itself.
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
        refreshCandidates(canvas, entry.graphics, epoch);
        for (auto it = candidates_.rbegin(); it != candidates_.rend(); ++it) {
            if (!it->area.Contains(it->toLocal.Apply(world))) {
                continue;
            }
            Graphic* graphic = it->graphic;
            if (graphic->HitAt(world, screenPoint, camera, epoch)) {
                hits.push_back(PointerHit{graphic, graphic->GetSceneObject(), entry.canvas, camera,
                                          screenPoint, world, viewRank, graphic->CurrentDrawOrder()});
            }
        }
        return;
    }
}

void CanvasHitTest::RaycastAll(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    hits.clear();
    for (CanvasHitTest* test : hitTests().enabled) {
        test->Raycast(screenPoint, hits);
    }
    // A touch meets few graphics: sorted in place, keeping the order of equals, and with no buffer to
    // allocate as a library's stable sort would.
    for (size_t i = 1; i < hits.size(); ++i) {
        // Higher ranks move forward: 1, 3, 2 becomes 3, 1, 2 and then 3, 2, 1. The strict
        // comparison is what leaves equals in place.
        for (size_t j = i; j > 0 && rankOf(hits[j]) > rankOf(hits[j - 1]); --j) {
            std::swap(hits[j], hits[j - 1]);
        }
    }
}

std::vector<PointerHit> CanvasHitTest::RaycastAll(Vec2 screenPoint) {
    std::vector<PointerHit> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

}  // namespace Engine
