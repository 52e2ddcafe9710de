#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/movie/MovieDecoder.h"
#include "engine/movie/TimedMoviePlayback.h"

namespace Engine {

class SoundClip;

// The engine's player: FFmpeg's libraries decode the movie file (MovieDecoder). Its pictures go, one
// after another as the clock reaches them, into one texture of the movie's size; its sound is decoded
// whole when the movie is prepared and played as a clip on the session's audio output, in the
// player's volume group, at a priority above the game's sounds.
class LibavMoviePlayback : public TimedMoviePlayback {
public:
    static constexpr int kSoundPriority = 1000;
    static constexpr int kSampleRate = 44100;

    LibavMoviePlayback();
    ~LibavMoviePlayback() override;

    double Length() const override { return decoder_ ? decoder_->Length() : 0.0; }
    std::shared_ptr<Texture> FrameTexture() const override;

private:
    bool load(std::string& error) override;
    bool loaded() const override { return decoder_ != nullptr; }
    void unload() override;
    void show(double time) override;
    void startSound() override;
    void pauseSound(bool paused) override;
    void stopSound() override;
    void soundSettingsChanged() override;

    std::unique_ptr<MovieDecoder> decoder_;
    std::shared_ptr<Texture> picture_;
    std::vector<Color32> pixels_;
    std::shared_ptr<SoundClip> sound_;
    ChannelHandle play_;
    double shownTime_ = -1.0;
    std::shared_ptr<Texture> black_;
};

}  // namespace Engine
