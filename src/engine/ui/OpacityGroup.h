#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Settings for everything below its object: an alpha that multiplies the graphics' own, whether the
// widgets there may be used, and whether its graphics take hits at all (without, a touch goes through to
// whatever lies behind). Groups nest, multiplying their alphas, unless one ignores the groups above it.
class OpacityGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    // Clamped to [0, 1]; not a number is refused and logged.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    // Tells the group listeners below.
    void SetInteractable(bool interactable);
    bool BlocksHits() const { return blocksHits_; }
    void SetBlocksHits(bool blocks) { blocksHits_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParents_; }
    void SetIgnoreParentGroups(bool ignore);

    // The product of the alphas from this group up, to the first that ignores its parents.
    float InheritedAlpha() const;
    bool InheritedBlocksHits() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class GraphicRegistry;

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksHits_ = true;
    bool ignoreParents_ = false;
    OpacityGroup* parent_ = nullptr;
};

}  // namespace Engine
