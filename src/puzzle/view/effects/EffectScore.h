#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "puzzle/stage/counters/ScoreConductor.h"
#include "puzzle/stage/math/AnimatorParam.h"
#include "puzzle/view/effects/EffectItem.h"

namespace Engine {
class Material;
class Sprite;
class StateAnimator;
class WorldSprite;
class WorldText;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// A score pop-up: the chain label and count, the score and the bomb icon of one erase, in the fonts of
// its chain level. Its watch, on the game's global routine host, finishes it once the pop-up's
// animation has played through; it then hands itself back and stays active for its next use.
class EffectScore : public EffectItem {
public:
    using Completion = std::function<void(EffectScore*)>;
    using ShowType = ScoreConductor::EffectShowType;
    static constexpr size_t kLevelCount = 6;

    static const int32_t comboScoreHash;

    void Init(const ScoreConductor::stAdditionalScoreParam& param, Completion completion);
    using EffectItem::Init;
    void SetChain(int32_t chain, int32_t level, int32_t fontSize);
    void SetScore(uint64_t value, int32_t fontSize);
    // For a pop-up made before its state machine was known: the machine, with the snapshot of its
    // parameters when none was taken yet.
    void BindAnimator(Engine::StateAnimator* machine);
    // The state machine's parameters as they were when the pop-up woke; none without a state machine.
    AnimatorParam* GetAnimatorParam() { return _animatorParam ? &*_animatorParam : nullptr; }

    // "+" and the value in digits grouped by three with commas.
    static std::string FormatScore(uint64_t value);

    Engine::Ref<Engine::WorldText> _chainText;
    Engine::Ref<Engine::WorldText> _chainValueText;
    Engine::Ref<Engine::WorldText> _scoreText;
    Engine::Ref<Engine::StateAnimator> animator;
    Engine::Ref<Engine::WorldSprite> spriteRenderBombIcon;
    // One per bomb type value, eNon and eMax (a plain erase) included.
    std::vector<std::shared_ptr<Engine::Sprite>> spriteBombIconSocre;
    std::vector<std::shared_ptr<Engine::Material>> materials =
        std::vector<std::shared_ptr<Engine::Material>>(kLevelCount);
    std::vector<std::shared_ptr<Engine::Material>> materialsNumber =
        std::vector<std::shared_ptr<Engine::Material>>(kLevelCount);
    Engine::Transform* transThis = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void takeSnapshot();
    bool shows(ShowType flag) const;
    bool animationDone() const;
    void finish();
    void startWatch();

    int32_t showParameter = 0;
    int64_t watchFrom_ = 0;
    bool watching_ = false;
    bool watchStarted_ = false;
    Completion onDeactive;
    std::optional<AnimatorParam> _animatorParam;
};

}  // namespace Brevant::Scenes::Puzzle
