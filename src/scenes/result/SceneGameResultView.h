#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"
#include "foundation/defines/GameDefine.h"
#include "player/stages/Music.h"

namespace Brevant::Scenes::GameResult {

// The result screen's background: the played stage's picture, or the event's in an event play.
class SceneGameResultView : public Engine::Component {
public:
    using Mode = Define::GameDefine::GameMode;

    // The picture's id among the event backgrounds (for a macaron play) or the stage backgrounds.
    static std::int32_t BackgroundId(Mode gameMode, const App::ClientData::Music& music);
    static bool IsEventBackground(Mode gameMode) {
        return gameMode == Mode::Macaron || gameMode == Mode::MacaronBonusStage;
    }

    void Init(Mode gameMode, const App::ClientData::Music& music);

    Engine::Ref<Engine::ImageWidget> resultBg;
};

}  // namespace Brevant::Scenes::GameResult
