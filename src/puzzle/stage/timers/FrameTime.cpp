/*
 * Takes one reading of the engine clock per frame number and keeps it in the session, so repeated
 * calls within a frame return equal values.
 */
#include "puzzle/stage/timers/FrameTime.h"

#include "engine/core/Session.h"
#include "engine/loop/Time.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// The frame's reading, taken on its first use in the frame.
struct FrameReading {
    FrameTime time;
    bool taken = false;
};

}  // namespace

const FrameTime& FrameTime::Current() {
    FrameReading& reading = Engine::Session::Current().Get<FrameReading>();
    const int64_t frame = Engine::Time::FrameCount();
    // The flag covers frame 0: an untaken reading also holds frame 0, so the number alone would
    // let its zeros pass.
    if (!reading.taken || reading.time.frame != frame) {
        reading.time = FrameTime{Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime(),
                                 Engine::Time::ScaledTime(), Engine::Time::RealtimeSinceStartup(), frame};
        reading.taken = true;
    }
    return reading.time;
}

}  // namespace Brevant::Scenes::Puzzle
