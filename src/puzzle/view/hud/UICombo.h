#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/SoundDefine.h"

namespace Engine {
class ImageWidget;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class ScenePuzzleView;

// The combo counter of the heads-up display: shown while a combo runs, with the leader's voice at its
// milestones.
class UICombo : public Engine::Component {
public:
    using Cue = Define::SoundDefine::VoiceCuePreset;

    Engine::Ref<Engine::TextWidget> _comboText;
    Engine::Ref<Engine::ImageWidget> _comboLabel;
    Engine::Ref<ScenePuzzleView> puzzleView;
    int32_t currentCombo = 0;
    bool isOpenCv = false;

    void Init();
    void UpdateComboCounter(int32_t combo);

    Cue LastCue() const { return cv; }

private:
    void PlayVoice();
    void show(bool shown);

    int64_t _currentVoice = 0;
    Cue cv = Cue::CvSkillEffect00;
};

}  // namespace Brevant::Scenes::Puzzle
