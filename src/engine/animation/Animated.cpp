/*
 * Joins the animation pass on enabling and leaves it on disabling; an override of either method
 * must call this one to keep that.
 */
#include "engine/animation/Animated.h"

#include "engine/animation/AnimationPass.h"

namespace Engine {

void Animated::OnEnable() {
    AnimationPass::Add(this);
}

void Animated::OnDisable() {
    AnimationPass::Remove(this);
}

}  // namespace Engine
