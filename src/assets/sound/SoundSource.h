#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/cues/CuePlayback.h"
#include "engine/cues/CuePlayer.h"
#include "foundation/defines/SoundDefine.h"

namespace Brevant::MiddlewareWrapper {

// The handle of one started sound: the play and the player that started it. It owns nothing and stays
// a valid value after the sound has ended.
class SoundSource {
public:
    using Status = Engine::CuePlaybackStatus;

    SoundSource() = default;
    SoundSource(Engine::Ref<Engine::CuePlayer> player, Engine::CuePlayback playback)
        : playback(playback), player(std::move(player)) {}

    // Points the player at the bank's cue, sets the parameter's selector label on it when both are
    // given, and starts one play.
    static SoundSource Start(const Engine::Ref<Engine::CuePlayer>& player, const std::string& acbName,
                             const std::string& cueName, const Define::SoundDefine::SoundParam* param);

    void Stop() const { playback.Stop(); }
    bool IsPlaying() const { return GetStatus() == Status::Playing; }
    bool IsPrep() const { return GetStatus() == Status::Preparing; }
    bool IsPrepOrPlaying() const { return IsPlaying() || IsPrep(); }
    // Resuming a play that is not paused changes nothing.
    void Pause(bool paused) const { playback.Pause(paused); }
    // Sets the label on the player and hands it to this play, so the sound already playing follows.
    void SetSelectorLabel(const std::string& selector, const std::string& label) const;
    Status GetStatus() const { return playback.Status(); }

    Engine::CuePlayback playback;
    Engine::Ref<Engine::CuePlayer> player;
};

}  // namespace Brevant::MiddlewareWrapper
