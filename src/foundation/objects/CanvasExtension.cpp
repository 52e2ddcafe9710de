#include "foundation/objects/CanvasExtension.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/SceneObject.h"
#include "foundation/log/Debug.h"

namespace Brevant::Extensions::Objects {
namespace {

using Engine::CanvasRenderMode;

// Overlays draw over cameras' canvases, which draw over world canvases.
int modeRank(CanvasRenderMode mode) {
    switch (mode) {
        case CanvasRenderMode::ScreenOverlay:
            return 2;
        case CanvasRenderMode::ScreenCamera:
            return 1;
        case CanvasRenderMode::World:
            return 0;
    }
    return 0;
}

int compareCameraCanvases(const Engine::Canvas& mine, const Engine::Canvas& other) {
    float myDepth = mine.WorldCamera()->Depth();
    float otherDepth = other.WorldCamera()->Depth();
    if (myDepth != otherDepth) {
        return myDepth > otherDepth ? 1 : -1;
    }
    int layers = Engine::SortingLayers::Rank(mine.SortingLayerName()) -
                 Engine::SortingLayers::Rank(other.SortingLayerName());
    if (layers != 0) {
        return layers;
    }
    if (mine.SortingOrder() != other.SortingOrder()) {
        return mine.SortingOrder() - other.SortingOrder();
    }
    float myPlane = std::abs(mine.PlaneDistance());
    float otherPlane = std::abs(other.PlaneDistance());
    if (myPlane == otherPlane) {
        return 0;
    }
    return myPlane < otherPlane ? 1 : -1;
}

bool ignored(int order, const std::vector<int>& ignoreSortingOrders) {
    return std::find(ignoreSortingOrders.begin(), ignoreSortingOrders.end(), order) !=
           ignoreSortingOrders.end();
}

// A peer the same as the front one is passed too, so the canvas ends in front of every peer of its order.
void overlayToFront(Engine::Canvas& canvas, const std::vector<int>& ignoreSortingOrders) {
    Engine::Canvas* front = &canvas;
    for (Engine::Canvas* peer :
         CanvasExtension::findCanvases(CanvasRenderMode::ScreenOverlay, CanvasRenderMode::ScreenCamera)) {
        const bool cameraWithItsCamera =
            peer->RenderMode() == CanvasRenderMode::ScreenCamera && peer->WorldCamera();
        if (peer == &canvas || cameraWithItsCamera || ignored(peer->SortingOrder(), ignoreSortingOrders)) {
            continue;
        }
        if (peer->SortingOrder() >= front->SortingOrder()) {
            front = peer;
        }
    }
    if (front != &canvas) {
        canvas.SetSortingOrder(front->SortingOrder() + 1);
    }
}

void cameraToFront(Engine::Canvas& canvas, const std::vector<int>& ignoreSortingOrders) {
    Engine::Canvas* front = &canvas;
    for (Engine::Canvas* peer : CanvasExtension::findCanvases(CanvasRenderMode::ScreenCamera)) {
        if (peer == &canvas || peer->WorldCamera() != canvas.WorldCamera() ||
            ignored(peer->SortingOrder(), ignoreSortingOrders)) {
            continue;
        }
        if (Engine::SortingLayers::Rank(peer->SortingLayerName()) >=
                Engine::SortingLayers::Rank(front->SortingLayerName()) &&
            peer->SortingOrder() >= front->SortingOrder()) {
            front = peer;
        }
    }
    if (front != &canvas) {
        canvas.SetSortingLayerName(front->SortingLayerName());
        canvas.SetSortingOrder(front->SortingOrder() + 1);
    }
}

}  // namespace

CanvasRenderMode CanvasExtension::GetNetRenderMode(const Engine::Canvas& canvas) {
    if (canvas.RenderMode() == CanvasRenderMode::ScreenCamera && !canvas.WorldCamera()) {
        return CanvasRenderMode::ScreenOverlay;
    }
    return canvas.RenderMode();
}

int CanvasExtension::ComparePriority(const Engine::Canvas& mine, const Engine::Canvas& other) {
    CanvasRenderMode a = GetNetRenderMode(mine);
    CanvasRenderMode b = GetNetRenderMode(other);
    if (a != b) {
        return modeRank(a) > modeRank(b) ? 1 : -1;
    }
    switch (a) {
        case CanvasRenderMode::ScreenOverlay:
            return mine.SortingOrder() - other.SortingOrder();
        case CanvasRenderMode::ScreenCamera:
            return compareCameraCanvases(mine, other);
        case CanvasRenderMode::World:
            return 0;
    }
    return 0;
}

std::vector<Engine::Canvas*> CanvasExtension::findCanvases(CanvasRenderMode mode) {
    return findCanvases(mode, mode);
}

std::vector<Engine::Canvas*> CanvasExtension::findCanvases(CanvasRenderMode mode, CanvasRenderMode other) {
    std::vector<Engine::Canvas*> found;
    for (Engine::Canvas* canvas : Engine::SceneObject::FindComponentsOfType<Engine::Canvas>()) {
        if (canvas->IsActiveAndEnabled() && (canvas->RenderMode() == mode || canvas->RenderMode() == other)) {
            found.push_back(canvas);
        }
    }
    return found;
}

Engine::Canvas* CanvasExtension::GetFront(const std::vector<int>& ignoreSortingOrders) {
    Engine::Canvas* front = nullptr;
    for (Engine::Canvas* canvas :
         findCanvases(CanvasRenderMode::ScreenOverlay, CanvasRenderMode::ScreenCamera)) {
        if (GetNetRenderMode(*canvas) != CanvasRenderMode::ScreenOverlay ||
            ignored(canvas->SortingOrder(), ignoreSortingOrders)) {
            continue;
        }
        if (!front || canvas->SortingOrder() > front->SortingOrder()) {
            front = canvas;
        }
    }
    return front;
}

void CanvasExtension::ToFront(Engine::Canvas& canvas, const std::vector<int>& ignoreSortingOrders) {
    switch (GetNetRenderMode(canvas)) {
        case CanvasRenderMode::ScreenOverlay:
            overlayToFront(canvas, ignoreSortingOrders);
            return;
        case CanvasRenderMode::ScreenCamera:
            cameraToFront(canvas, ignoreSortingOrders);
            return;
        case CanvasRenderMode::World:
            Debug::LogWarning("[CanvasExtension]:Sorry, Not yet... (World)");
            return;
    }
}

}  // namespace Brevant::Extensions::Objects
