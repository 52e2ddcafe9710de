/*
 * Flies a small picture between two points and switches its object off on arrival. Init places the
 * object and creates the move, updates advance it, and the move's end calls finish, which tells
 * the completion.
 */
#include "puzzle/view/effects/EffectMiniBlock.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/math/Easing.h"
#include "puzzle/stage/tween/MoveWorld.h"

namespace Brevant::Scenes::Puzzle {

void EffectMiniBlock::Init(Engine::Transform* parent, float lifeTime, Engine::Vec3 from, Engine::Vec3 to,
                           Completion completion) {
    GetSceneObject()->SetActive(true);
    GetTransform()->SetParent(nullptr, true);
    // The life of -1 is for the object, which must survive for reuse; the flight time goes to the
    // move below.
    EffectItem::Init(parent, from, -1.0f);
    GetTransform()->SetLocalScale(Engine::Vec3::One());
    onDeactive = std::move(completion);
    // The callback holds a bare pointer to this component, which is why OnDestroy lets the move
    // go. A new Init replaces a move still in flight, whose completion is then never told.
    tweenMove =
        MoveWorld::Create(GetSceneObject(), lifeTime, from, to, &Easing::QuadOut, 0.0f, [this] { finish(); });
}

void EffectMiniBlock::SetImage(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::ImageWidget* shown = image.Get()) {
        shown->SetSprite(std::move(sprite));
    }
}

void EffectMiniBlock::SetRotation(float angle) {
    GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void EffectMiniBlock::OnUpdate() {
    AdvanceMove(tweenMove);
}

void EffectMiniBlock::finish() {
    // Switched off first, so that a completion which calls Init again leaves the object active.
    GetSceneObject()->SetActive(false);
    Extensions::ActionExtension::SafeCall(onDeactive, this);
}

void EffectMiniBlock::OnDestroy() {
    onDeactive = nullptr;
    tweenMove.reset();
}

}  // namespace Brevant::Scenes::Puzzle
