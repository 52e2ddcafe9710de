#pragma once

#include "puzzle/view/effects/SkillEffectBase.h"

namespace Brevant::Scenes::Puzzle {

// A skill's presentation played once: every leader skill's cut-in and the one-shot skills' effects.
// It follows the pause popup.
class EffectSkillBasic : public SkillEffectBase {
public:
    // The animation pattern is the level (0 keeps the state machine's own); the effect ends when its
    // animation calls the end flag, never at once.
    void Init(Engine::Transform* parent, Engine::Vec3 localPosition, int32_t level, bool enableSupportNotice,
              Action onEndIntro) override;
    void SetAction(Action didAction) override { _didAction = std::move(didAction); }
    void Pause(bool isResume) override;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Engine::Ref<SkillAnimController> _animController;
};

}  // namespace Brevant::Scenes::Puzzle
