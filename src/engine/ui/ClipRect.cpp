/*
 * Refills a member list on each call, so the returned reference shows the latest call's result;
 * without a layout rectangle the list is empty.
 */
#include "engine/ui/ClipRect.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"

namespace Engine {

const std::vector<Rect>& ClipRect::KeptRegions() {
    regions_.clear();
    if (const LayoutRect* rect = GetTransform()->GetLayoutRect()) {
        regions_.push_back(rect->LocalRect());
    }
    return regions_;
}

}  // namespace Engine
