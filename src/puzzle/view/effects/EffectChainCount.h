/*
 * Declares the moving chain count, which keeps its move and completion between Init and the end of
 * the move.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "puzzle/stage/math/AnimatorParam.h"
#include "puzzle/view/effects/EffectItem.h"

namespace Engine {
class StateAnimator;
class WorldText;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class Move;

// A chain count carried along a move; when the move ends the count deactivates and tells its
// completion.
class EffectChainCount : public EffectItem {
public:
    using Completion = std::function<void(EffectChainCount*)>;

    // Takes a share of the move and installs its own end hook on it, so one move should not serve
    // two counts at once.
    void Init(Engine::Transform* parent, std::shared_ptr<Move> tweenMove, Completion completion,
              bool isBombEfx);
    using EffectItem::Init;
    void SetChainCount(int32_t chain);
    bool IsBombEfx() const { return _isBomb; }
    // Null until creation has found a state machine; the pointer is into this component and must
    // not outlive it.
    AnimatorParam* GetAnimatorParam() { return animatorParam_ ? &*animatorParam_ : nullptr; }

    Engine::Ref<Engine::WorldText> _textChainNum;
    Engine::Ref<Engine::StateAnimator> animator;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void finish();

    std::optional<AnimatorParam> animatorParam_;
    Completion onDeactive;
    // Held while the count is in flight; empty once the move has finished or the component is
    // destroyed.
    std::shared_ptr<Move> tweenMove;
    bool _isBomb = false;
};

}  // namespace Brevant::Scenes::Puzzle
