#include "engine/ui/GraphicRegistry.h"

#include <algorithm>

#include "engine/core/Session.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IHitFilter.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/UiMask.h"

namespace Engine {
namespace {

struct RegistryState {
    std::vector<Graphic*> graphics;
    std::vector<GraphicRegistry::CanvasGraphics> canvases;
    size_t canvasCount = 0;
    uint64_t builtRevision = 0;
};

RegistryState& registryState() {
    return Session::Current().Get<RegistryState>();
}

template <class T>
T* enabledOn(const SceneObject* object) {
    for (const auto& c : object->Components()) {
        if (auto* match = dynamic_cast<T*>(c.get()); match && match->Enabled()) {
            return match;
        }
    }
    return nullptr;
}

bool hasHitFilter(const SceneObject* object) {
    for (const auto& c : object->Components()) {
        if (dynamic_cast<IHitFilter*>(c.get())) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The objects with hit filters from a graphic up to its canvas, nearest first; each link lives on the
// stack of the walk that passes its object.
struct GraphicRegistry::FilterLink {
    const SceneObject* object;
    const FilterLink* above;
};

struct GraphicRegistry::Walk {
    CanvasGraphics* entry;
    const Canvas* sorting;
    const Canvas* hits;
    OpacityGroup* group;
    UiMask* mask;
    const FilterLink* filters;
};

void GraphicRegistry::Add(Graphic* graphic) {
    registryState().graphics.push_back(graphic);
    Canvas::StructureChanged();
}

void GraphicRegistry::Remove(Graphic* graphic) {
    std::erase(registryState().graphics, graphic);
    graphic->canvas_ = nullptr;
    Canvas::StructureChanged();
}

// The graphic of an object sorts under its children and under the mask on its own object, whose
// picture it may be.
void GraphicRegistry::visit(SceneObject* object, Walk walk) {
    if (!object->ActiveSelf()) {
        return;
    }
    // A nested canvas switched off takes what lies below it off the screen and off the touches, as a
    // root canvas switched off does.
    if (const Canvas* own = object->GetComponent<Canvas>(); own && !own->Enabled()) {
        return;
    }
    if (const Canvas* nested = enabledOn<Canvas>(object)) {
        if (nested->OverrideSorting()) {
            walk.sorting = nested;
        }
        // A nested canvas with a hit test of its own takes the touches of what lies below it, switched
        // on or off, apart from its root's.
        if (object->GetComponent<CanvasHitTest>()) {
            walk.hits = nested;
        }
    }
    if (OpacityGroup* group = enabledOn<OpacityGroup>(object)) {
        group->parent_ = walk.group;
        walk.group = group;
    }
    FilterLink link{object, walk.filters};
    if (hasHitFilter(object)) {
        walk.filters = &link;
    }
    if (Graphic* graphic = enabledOn<Graphic>(object); graphic && graphic->IsActiveAndEnabled()) {
        graphic->canvas_ = walk.entry->canvas;
        graphic->sortingCanvas_ = walk.sorting;
        graphic->hitCanvas_ = walk.hits;
        graphic->group_ = walk.group;
        graphic->mask_ = walk.mask;
        graphic->drawIndex_ = static_cast<uint32_t>(walk.entry->graphics.size());
        graphic->filters_.clear();
        for (const FilterLink* at = walk.filters; at; at = at->above) {
            for (const auto& c : at->object->Components()) {
                if (auto* filter = dynamic_cast<IHitFilter*>(c.get())) {
                    graphic->filters_.push_back(filter);
                }
            }
        }
        walk.entry->graphics.push_back(graphic);
    }
    if (UiMask* mask = enabledOn<UiMask>(object)) {
        mask->parent_ = walk.mask;
        walk.mask = mask;
    }
    for (Transform* child : object->GetTransform()->Children()) {
        visit(child->GetSceneObject(), walk);
    }
}

void GraphicRegistry::Refresh() {
    RegistryState& s = registryState();
    uint64_t revision = Canvas::StructureRevision();
    if (revision == s.builtRevision) {
        return;
    }
    s.builtRevision = revision;
    for (Graphic* graphic : s.graphics) {
        graphic->canvas_ = nullptr;
    }
    s.canvasCount = 0;
    for (Canvas* canvas : Canvas::AllEnabled()) {
        if (!canvas->IsRootCanvas()) {
            continue;
        }
        if (s.canvasCount == s.canvases.size()) {
            s.canvases.emplace_back();
        }
        CanvasGraphics& entry = s.canvases[s.canvasCount++];
        entry.canvas = canvas;
        entry.graphics.clear();
        visit(canvas->GetSceneObject(), Walk{&entry, canvas, canvas, nullptr, nullptr, nullptr});
    }
    for (size_t i = s.canvasCount; i < s.canvases.size(); ++i) {
        s.canvases[i].canvas = nullptr;
        s.canvases[i].graphics.clear();
    }
}

const std::vector<GraphicRegistry::CanvasGraphics>& GraphicRegistry::Canvases() {
    Refresh();
    return registryState().canvases;
}

}  // namespace Engine
