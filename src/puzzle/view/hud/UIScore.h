#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/SoundDefine.h"
#include "puzzle/view/ChainLevelTiers.h"

namespace Engine {
class ImageWidget;
class Sprite;
class TextWidget;
class TweenPlayer;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class PuzzleParameter;
class ScenePuzzleView;

// The main score of the heads-up display. It counts up towards its target in steps that shrink as the
// gap closes, switching its own frame step off at the target; the leader speaks at the score's
// milestones and a backdrop shows the chain level of the last erase.
class UIScore : public Engine::Component {
public:
    using Cue = Define::SoundDefine::VoiceCuePreset;

    void SetPuzzleParam(std::shared_ptr<const PuzzleParameter> table);
    Engine::Ref<Engine::TextWidget> _scoreText;
    Engine::Ref<Engine::TweenPlayer> tweenScale;
    Engine::Ref<Engine::ImageWidget> imageScoreBg;
    // By chain level; levels 2 to 5 are shown.
    std::vector<std::shared_ptr<Engine::Sprite>> spriteBg;
    Engine::Ref<ScenePuzzleView> puzzleView;
    bool isOpenCv = false;

    void Init();
    void AddTargetScore(uint64_t score, int32_t delCount);
    // The backdrop of a chain of `delCount` pieces; below level 2 the backdrop stays as it is.
    void SetDelCountBg(int32_t delCount);

    uint64_t CurrentScore() const { return _currentScore; }
    uint64_t TargetScore() const { return _targetScore; }
    Cue LastCue() const { return cv; }

    // How far one frame moves the display towards a target `gap` away.
    static uint64_t StepFor(uint64_t gap);

protected:
    void OnUpdate() override;

private:
    void PlayVoice();
    void showScore();

    std::shared_ptr<const PuzzleParameter> puzzleParam;
    ChainLevelTiers tiers_;
    uint64_t _currentScore = 0;
    uint64_t _targetScore = 0;
    uint64_t _currentVoice = 0;
    Cue cv = Cue::CvSkillEffect00;
    Cue cvSub = Cue::CvSkillEffect00;
};

}  // namespace Brevant::Scenes::Puzzle
