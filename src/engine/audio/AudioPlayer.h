#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays a clip on a channel of the session's pool, at its volume and in its volume group. A play of
// higher priority may take its channel when the pool is full, and it then stops; so does its play when
// the component is disabled or destroyed. Loop and priority take effect at the next Play; clip changes
// stop the play; volume and group reach a play under way at once.
class AudioPlayer : public Component {
public:
    const std::shared_ptr<SoundClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<SoundClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    const std::string& Group() const { return group_; }
    void SetGroup(std::string group);

    // Starts the clip from its beginning (or the start time), ending this player's play under way;
    // false, with nothing playing, when there is no clip or the pool refuses the play.
    bool Play();
    // Where the next Play begins, in seconds into the clip, for a play that does not loop; a looping
    // play always begins at the start. Clamped to the clip's length.
    void SetStartTime(double seconds) { startTime_ = std::max(0.0, seconds); }
    void Stop();
    void Pause();
    void UnPause();
    bool IsPaused() const { return paused_; }
    // True from Play until the play ends, is stopped or loses its channel; paused plays too.
    bool IsPlaying() const;
    // Seconds into the clip; 0 when nothing plays.
    double Time() const;
    // The volume the play is heard at: its own times its group's and the master volume, 0 muted.
    float AudibleVolume() const;

    // Plays the clip once beside this player's own play, at volume times the player's volume, in its
    // group and at its priority. The play is not this player's: Stop and Pause leave it, and it ends
    // with its clip. False when the pool refuses it.
    bool PlayOneShot(std::shared_ptr<SoundClip> clip, float volume = 1.0f);

protected:
    void OnDisable() override;

private:
    std::shared_ptr<SoundClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    int priority_ = 0;
    std::string group_;
    bool paused_ = false;
    double startTime_ = 0.0;
    ChannelHandle play_;
};

}  // namespace Engine
