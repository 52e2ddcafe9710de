#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/SoundDefine.h"

namespace Engine {
class TextWidget;
class TweenPlayer;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class ScenePuzzleView;

// The coin counter of the heads-up display: counts one coin a frame towards what the play has gained,
// its icon spinning as coins come in, and the leader speaks at the gold milestones.
class UICoin : public Engine::Component {
public:
    using Cue = Define::SoundDefine::VoiceCuePreset;

    Engine::Ref<Engine::TextWidget> _coinText;
    Engine::Ref<Engine::TweenPlayer> tweenScaleText;
    Engine::Ref<Engine::TweenPlayer> tweenRoateIcon;
    Engine::Ref<Engine::TweenPlayer> tweenScaleIcon;
    Engine::Ref<Engine::TweenPlayer> tweenColor;
    Engine::Ref<ScenePuzzleView> puzzleView;
    bool isOpenCv = false;

    void Init();
    void SetCoin(int32_t coins);

    int32_t CurrentCoins() const { return _currentCoins; }
    int32_t TargetCoins() const { return _targetCoins; }
    Cue LastCue() const { return cv; }

protected:
    void OnUpdate() override;

private:
    void PlayVoice();
    void showCoins();

    Cue cv = Cue::CvSkillEffect00;
    int32_t _currentCoins = 0;
    int64_t _currentVoiceCoins = 0;
    int32_t _targetCoins = 0;
};

}  // namespace Brevant::Scenes::Puzzle
