#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/InputSource.h"
#include "engine/loop/Loop.h"
#include "scenes/puzzle/replay/PlayRecord.h"

namespace Brevant::Scenes::Puzzle {

class ScenePuzzle;
class ScenePuzzleArgs;

// Plays a recorded play again: before the scene opens it sets the clocks, the seed second and the
// option overrides; once attached it is the engine's input source and gives each frame what the record
// kept for it (touches, back key, pause, focus, button presses and the encore answer), and compares the
// digest every 60 frames. The first digest that differs names its frame.
class PlayReplayer : public Engine::InputSource {
public:
    explicit PlayReplayer(PlayRecord record);
    ~PlayReplayer() override;
    PlayReplayer(const PlayReplayer&) = delete;
    PlayReplayer& operator=(const PlayReplayer&) = delete;

    // Holds the server clock at that second, from which a play's generator is seeded, and the clocks
    // that would move it.
    static void HoldClockAt(int64_t second);
    // Before the scene is opened.
    void Prepare() const;
    // On the start record the scene is about to take: the reserve the record's play had, which the
    // pre-game drew before the play was seeded.
    void PutReserve(ScenePuzzleArgs& args) const;
    // Right after the scene was opened, where the recorder was attached.
    void Attach(ScenePuzzle& scene);
    // A play that started otherwise than the record's cannot replay it: that is its divergence.
    void CheckStart(const PlayRecord::Start& here);
    void Poll() override;

    // The first frame whose digest differs from the record's, with both digests; none so far.
    const std::optional<std::string>& Divergence() const { return divergence_; }
    std::optional<int64_t> DivergedFrame() const { return divergedFrame_; }
    // Whether every frame of the record has been given.
    bool Done() const;
    int64_t Frame() const { return frame_; }
    const PlayRecord& Record() const { return record_; }
    // The play's end as this run reached it.
    const std::optional<PlayRecord::End>& Reached() const { return reached_; }

private:
    void afterFrame();
    void answerEncore();

    PlayRecord record_;
    Engine::Ref<ScenePuzzle> scene_;
    std::size_t nextFrame_ = 0;
    std::size_t nextDigest_ = 0;
    int64_t frame_ = 0;
    std::optional<std::string> divergence_;
    std::optional<int64_t> divergedFrame_;
    std::optional<PlayRecord::End> reached_;
    Engine::Loop::HookId endHook_ = 0;
    bool attached_ = false;
};

}  // namespace Brevant::Scenes::Puzzle
