/*
 * Tracks whether a widget may be used and whether pointers are over or pressing it, and paints the
 * resulting state on a target graphic. Setters and pointer handlers change a field and then call
 * showState, which derives the state afresh through CurrentState. The opacity groups that can
 * block use are found by walking up the transforms, and that chain is cached until the canvas
 * structure revision changes.
 */
#include "engine/widgets/Selectable.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"

namespace Engine {

void Selectable::OnCreate() {
    if (!target_) {
        target_ = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    showState();
}

void Selectable::OnDisable() {
    resetState();
}

// Without this, a widget disabled under a finger could come back highlighted or pressed if the
// matching exit or release did not reach it.
void Selectable::resetState() {
    pointersInside_ = 0;
    pressed_ = false;
    showState();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    showState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && groupsAllowUse();
}

bool Selectable::groupsAllowUse() const {
    uint64_t revision = Canvas::StructureRevision();
    // The found flag forces the first walk even if the revision equals the initial 0 of
    // groupsRevision_.
    if (!groupsFound_ || revision != groupsRevision_) {
        groupsFound_ = true;
        groupsRevision_ = revision;
        groups_.clear();
        for (const Transform* t = GetTransform(); t; t = t->Parent()) {
            if (auto* group = t->GetComponent<OpacityGroup>(); group && group->IsActiveAndEnabled()) {
                groups_.emplace_back(group);
            }
        }
    }
    for (const Ref<OpacityGroup>& group : groups_) {
        if (!group) {
            continue;
        }
        // Tested before the ignore flag: a group that ignores its parents can still block use
        // itself, and only keeps the groups above it from being asked.
        if (!group->Interactable()) {
            return false;
        }
        if (group->IgnoreParentGroups()) {
            return true;
        }
    }
    return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    showState();
}

void Selectable::SetTransition(SelectionTransition transition) {
    transition_ = transition;
    showState();
}

void Selectable::SetColors(const SelectionColors& colors) {
    colors_ = colors;
    showState();
}

void Selectable::SetSprites(SelectionSprites sprites) {
    sprites_ = std::move(sprites);
    showState();
}

SelectionState Selectable::CurrentState() const {
    // Disabled outranks pressed, and pressed outranks highlighted.
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pressed_) {
        return SelectionState::Pressed;
    }
    return pointersInside_ > 0 ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::showState() {
    // A null passed to SetTargetGraphic therefore falls back to the object's own graphic, if it
    // has one.
    if (!target_) {
        target_ = GetComponent<Graphic>();
    }
    Graphic* target = target_.Get();
    if (!target) {
        return;
    }
    // CurrentState would call an inactive widget Disabled; it is shown as Normal instead.
    SelectionState state = IsActiveAndEnabled() ? CurrentState() : SelectionState::Normal;
    auto* image = dynamic_cast<ImageWidget*>(target);
    // Both effects are cleared first, so a change of transition leaves nothing of the previous one
    // behind.
    target->SetStateTint(Color::White());
    if (image) {
        image->SetOverrideSprite(nullptr);
    }
    if (transition_ == SelectionTransition::ColorTint) {
        // Indexed by SelectionState, so the order here and in the sprite table must match the
        // enum.
        const Color tints[] = {colors_.normal, colors_.highlighted, colors_.pressed, colors_.disabled};
        target->SetStateTint(tints[static_cast<int>(state)]);
    } else if (transition_ == SelectionTransition::SpriteSwap && image) {
        const std::shared_ptr<Sprite>* sprites[] = {nullptr, &sprites_.highlighted, &sprites_.pressed,
                                                    &sprites_.disabled};
        if (const auto* swap = sprites[static_cast<int>(state)]) {
            image->SetOverrideSprite(*swap);
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        pressed_ = true;
    }
    showState();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    pressed_ = false;
    showState();
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    // Counted rather than flagged: when one of two pointers leaves, the widget stays highlighted.
    ++pointersInside_;
    showState();
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    // An exit that arrives after resetState would otherwise make the count -1, and the next enter
    // would bring it only to 0, without a highlight.
    pointersInside_ = pointersInside_ > 0 ? pointersInside_ - 1 : 0;
    showState();
}

}  // namespace Engine
