/*
 * Shows a chain number on an object that a move carries, and reports back when the move ends. Init
 * takes the move and hooks its end; each update advances it until that hook switches the object
 * off and calls the completion.
 */
#include "puzzle/view/effects/EffectChainCount.h"

#include <string>
#include <utility>

#include "engine/animation/StateAnimator.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/tween/Move.h"

namespace Brevant::Scenes::Puzzle {

void EffectChainCount::OnCreate() {
    if (!animatorParam_) {
        if (Engine::StateAnimator* machine = animator.Get()) {
            animatorParam_.emplace(*machine);
        }
    }
}

// The move's own OnFinish is replaced here. Without a move the count is placed at the world origin
// and nothing in this class ends it.
void EffectChainCount::Init(Engine::Transform* parent, std::shared_ptr<Move> move, Completion completion,
                            bool isBombEfx) {
    GetSceneObject()->SetActive(true);
    GetTransform()->SetParent(nullptr, true);
    // Start has to be read before the move is handed over below. The life of -1 keeps the object
    // from being destroyed, so it can be used again.
    EffectItem::Init(parent, move ? move->Start : Engine::Vec3{}, -1.0f);
    GetTransform()->SetLocalScale(Engine::Vec3::One());
    onDeactive = std::move(completion);
    tweenMove = std::move(move);
    if (tweenMove) {
        tweenMove->OnFinish = [this] { finish(); };
    }
    _isBomb = isBombEfx;
}

void EffectChainCount::SetChainCount(int32_t chain) {
    if (Engine::WorldText* text = _textChainNum.Get()) {
        text->SetText(std::to_string(chain));
    }
}

// The end hook runs inside this call and may start a new use through the completion.
void EffectChainCount::OnUpdate() {
    AdvanceMove(tweenMove);
}

void EffectChainCount::finish() {
    GetSceneObject()->SetActive(false);
    Extensions::ActionExtension::SafeCall(onDeactive, this);
}

void EffectChainCount::OnDestroy() {
    onDeactive = nullptr;
    tweenMove.reset();
}

}  // namespace Brevant::Scenes::Puzzle
