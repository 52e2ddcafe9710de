/*
 * Switches a support icon's canvas on and off, firing the pop-up trigger each time it is shown; an
 * unset canvas or animator is skipped.
 */
#include "puzzle/view/effects/AnimStateCanvas.h"

#include "engine/animation/NameHash.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/Canvas.h"

namespace Brevant::Scenes::Puzzle {

int32_t AnimStateCanvas::AnimSupportHash() {
    // Hashed once from this exact spelling; a changed letter would name another trigger.
    static const int32_t hash = Engine::NameHash("AnimSupprt");
    return hash;
}

void AnimStateCanvas::Hide() {
    if (Engine::Canvas* layer = canvas.Get()) {
        layer->SetEnabled(false);
    }
}

void AnimStateCanvas::Show() {
    if (Engine::Canvas* layer = canvas.Get()) {
        layer->SetEnabled(true);
    }
    if (Engine::StateAnimator* pop = animator.Get()) {
        pop->SetTrigger(AnimSupportHash());
    }
}

}  // namespace Brevant::Scenes::Puzzle
