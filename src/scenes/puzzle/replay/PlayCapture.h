#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "scenes/puzzle/replay/PlayRecord.h"

namespace Brevant::Scenes::Puzzle {

class ScenePuzzle;

// The application's record and replay of plays: with a path to record to, every puzzle scene the run
// opens is recorded and written there once its end is taken; with a record to replay, the clocks are
// set before the run starts and the first puzzle scene is given the record's frames. Both step the run
// at the record's fixed frame length.
class PlayCapture {
public:
    // With a seed, every play draws from that second of the server clock, held there as a replay holds
    // it, so that two runs of one mode with one seed make the same record.
    static void RecordTo(std::string path, float delta, std::optional<int64_t> seedSecond = std::nullopt);
    static void ReplayFrom(PlayRecord record);
    // Whether frames are stepped at a fixed length, and which.
    static bool IsFixedStep();
    static float Delta();
    // Whether the run replays a record, whose frames then give the play its input.
    static bool IsReplaying();
    // The start of a play as a record keeps it: the sample ids of the scene's start record.
    static PlayRecord::Start StartOf(ScenePuzzle& scene);
    // After the run: what a replay reached, as a line for the user; empty without a replay. `ok` is
    // false when the replay diverged or never reached the record's end.
    static std::string Outcome(bool& ok);
};

}  // namespace Brevant::Scenes::Puzzle
