#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/loop/Loop.h"
#include "scenes/puzzle/replay/PlayRecord.h"

namespace Brevant::Scenes::Puzzle {

class ScenePuzzle;

// Keeps a play as it runs: each frame what the engine's input reported (touches, the back key) and
// what the application was told (pause, focus), the buttons pressed through it, a digest every 60
// frames and the end. Frame 0 is the first frame after Attach.
class PlayRecorder {
public:
    explicit PlayRecorder(PlayRecord header);
    ~PlayRecorder();
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

    void Attach(ScenePuzzle& scene);
    // Presses the button and keeps the press at the frame that runs next.
    bool Press(std::string_view name);
    // The play so far; its end once the scene closed the play.
    const PlayRecord& Record() const { return record_; }
    int64_t Frame() const { return frame_; }

private:
    PlayRecord::Frame& pending();
    void readInput();
    void afterFrame();
    void detach();

    PlayRecord record_;
    Engine::Ref<ScenePuzzle> scene_;
    PlayRecord::Frame next_;
    int64_t frame_ = 0;
    Engine::Loop::HookId inputHook_ = 0;
    Engine::Loop::HookId endHook_ = 0;
    Engine::Signal<bool>::ListenerId pauseListener_ = 0;
    Engine::Signal<bool>::ListenerId focusListener_ = 0;
    bool attached_ = false;
};

}  // namespace Brevant::Scenes::Puzzle
