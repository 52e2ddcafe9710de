#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/IGroupListener.h"

namespace Engine {

class Graphic;
class OpacityGroup;
class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class SelectionTransition { None, ColorTint, SpriteSwap };

struct SelectionColors {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// For a sprite swap; a state without a sprite shows the image's own.
struct SelectionSprites {
    std::shared_ptr<Sprite> highlighted;
    std::shared_ptr<Sprite> pressed;
    std::shared_ptr<Sprite> disabled;
};

// The base of the widgets a finger uses: whether it may be used now (its own flag, and the opacity
// groups above it), and how its state shows on its target graphic, by a colour tint or a sprite swap.
// The target is the graphic on its own object unless another is set.
class Selectable : public Component,
                   public IPointerDown,
                   public IPointerUp,
                   public IPointerEnter,
                   public IPointerExit,
                   public IGroupListener {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Its own flag, its being active and enabled, and the opacity groups above it.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    SelectionTransition Transition() const { return transition_; }
    void SetTransition(SelectionTransition transition);
    const SelectionColors& Colors() const { return colors_; }
    void SetColors(const SelectionColors& colors);
    void SetSprites(SelectionSprites sprites);

    SelectionState CurrentState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnGroupInteractableChanged() override { showState(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows the current state on the target graphic.
    void showState();
    // Forgets the pointers over it and the press, so it shows normal, or disabled when it may not be used.
    void resetState();

private:
    // The opacity groups at and above it, nearest first: their flags are read at each ask, the chain is
    // found again only when the canvases' structure moved (a group came or went, an object moved).
    bool groupsAllowUse() const;

    bool interactable_ = true;
    mutable std::vector<Ref<OpacityGroup>> groups_;
    mutable uint64_t groupsRevision_ = 0;
    mutable bool groupsFound_ = false;
    Ref<Graphic> target_;
    SelectionTransition transition_ = SelectionTransition::ColorTint;
    SelectionColors colors_;
    SelectionSprites sprites_;
    int pointersInside_ = 0;
    bool pressed_ = false;
};

}  // namespace Engine
