#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/core/SessionStage.h"
#include "engine/cues/CueBank.h"

namespace Engine {

// A player's label for each selector it has set.
using SelectorLabels = std::map<std::string, std::string, std::less<>>;

// The session's running plays of cues. Each track of a cue takes a channel of the audio pool in the
// cue's category (the volume group of that name) at the category's priority; a track tied to a
// selector label plays along silently while another label is chosen, so that a label change is heard
// at once and in step, without a restart. A play is live while any of its tracks sounds; a track the
// full pool refuses is lost. Main thread only, like the rest of the session's sound.
class CuePlaybacks {
public:
    // The new play's id, or 0 when the cue has no track that could start.
    static std::uint32_t Start(const std::string& bankName, const CueBank::Cue& cue,
                               const SelectorLabels& labels);
    static bool IsLive(std::uint32_t id);
    static void Stop(std::uint32_t id);
    static void SetPaused(std::uint32_t id, bool paused);
    static bool IsPaused(std::uint32_t id);
    static std::vector<float> AudibleVolumes(std::uint32_t id);
    // Hears the play's tracks as the labels choose from now on.
    static void ApplyLabels(std::uint32_t id, const SelectorLabels& labels);
    // Stops every play of the bank's cues.
    static void StopBank(std::string_view bankName);

private:
    struct TrackPlay {
        ChannelHandle channel;
        std::string selector;
        std::string label;
    };
    struct Play {
        std::string bank;
        std::vector<TrackPlay> tracks;
        bool paused = false;
    };
    struct State {
        static constexpr SessionStage kSessionStage = SessionStage::Device;
        std::unordered_map<std::uint32_t, Play> plays;
        std::uint32_t lastId = 0;
    };

    static State& state();
    static Play* find(std::uint32_t id);
    static bool live(const Play& play);
    static void stop(Play& play);
    static void forgetEnded();
};

}  // namespace Engine
