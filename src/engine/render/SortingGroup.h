#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {

class Transform;

// Makes the renderers of its object and of everything below it sort as one unit, at the group's own
// sorting layer and order; inside the unit they sort by their own. A group inside another group sorts
// within the outer one as if it were not there.
class SortingGroup : public Component {
public:
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The enabled group highest above `transform` (its own object included), or none.
    static const SortingGroup* OutermostOver(const Transform* transform);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace Engine
