#pragma once

#include <vector>

#include "engine/audio/PlayRecord.h"

namespace Engine {

// Where the session's sound is heard. It starts headless: nothing is heard, each play ends when its
// clip's length has passed in unscaled frame time, and every play is recorded. Open starts SDL's audio
// and the mixer once; when they cannot start, the reason is logged and sound stays headless. The pool
// has "audio.channels" channels (16 unless set), fixed when the session's sound first starts.
class AudioOutput {
public:
    // True when the device is open, now or already. Plays under way are stopped on the switch.
    static bool Open();
    // Back to headless; plays under way stop.
    static void Close();
    static bool IsOpen();

    static int ChannelCount();
    static int PlayingChannelCount();
    static void StopAll();

    // The latest plays heard headless, oldest first.
    static std::vector<PlayRecord> RecordedPlays();
    static void ClearRecordedPlays();
};

}  // namespace Engine
