/*
 * Plays a movie by decoding pictures on demand into one texture and handing the whole sound to the
 * session's audio as a clip. The base class drives it through the private overrides: load must
 * succeed before show, which uses the decoder and the texture unchecked, and unload releases both.
 * The channel handle links the playback to its sound for pausing, stopping and settings.
 */
#include "engine/movie/LibavMoviePlayback.h"

#include <filesystem>

#include "engine/audio/AudioState.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Texture.h"

namespace Engine {

LibavMoviePlayback::LibavMoviePlayback() : black_(std::make_shared<Texture>(1, 1, Color32{0, 0, 0, 255})) {}

LibavMoviePlayback::~LibavMoviePlayback() {
    stopSound();
}

std::shared_ptr<Texture> LibavMoviePlayback::FrameTexture() const {
    // Status decides before the picture does: a texture still held from a movie that failed is not
    // shown.
    const bool showing = Status() != MovieStatus::None && Status() != MovieStatus::Error;
    return showing && picture_ ? picture_ : black_;
}

bool LibavMoviePlayback::load(std::string& error) {
    MovieDecoder::Opened opened = MovieDecoder::Open(Path());
    if (!opened.decoder) {
        error = std::move(opened.error);
        return false;
    }
    decoder_ = std::move(opened.decoder);
    // Opaque black, so the texture has defined content before the first picture is decoded.
    pixels_.assign(static_cast<std::size_t>(decoder_->Width()) * static_cast<std::size_t>(decoder_->Height()),
                   Color32{0, 0, 0, 255});
    picture_ = std::make_shared<Texture>(decoder_->Width(), decoder_->Height(), pixels_);
    if (decoder_->HasSound()) {
        const std::vector<int16_t> samples = decoder_->DecodeSound(kSampleRate);
        if (!samples.empty()) {
            sound_ = SoundClip::FromStereoSamples(std::filesystem::path(Path()).stem().string(), samples,
                                                  kSampleRate);
        }
    }
    // Below any real position, so the first show at time 0 does not count as a step back.
    shownTime_ = -1.0;
    return true;
}

void LibavMoviePlayback::unload() {
    stopSound();
    decoder_.reset();
    picture_.reset();
    pixels_.clear();
    sound_.reset();
}

void LibavMoviePlayback::show(double time) {
    // A time earlier than the last one shown, such as 0.0 after 9.0 when the movie starts over,
    // sends the decoder back to the start before the picture is sought.
    if (time < shownTime_) {
        decoder_->Rewind();
    }
    shownTime_ = time;
    // When this returns false the texture is not written and keeps its previous picture.
    if (decoder_->PictureAt(time, pixels_)) {
        picture_->WritePixels(0, 0, decoder_->Width(), decoder_->Height(), pixels_);
    }
}

void LibavMoviePlayback::startSound() {
    AudioState& audio = AudioState::Current();
    // Stops the earlier play first, so that starting again does not leave two channels sounding. A
    // movie without sound gets an empty handle.
    audio.Stop(play_);
    play_ =
        sound_ ? audio.Play(sound_, PlaySettings{Volume(), kSoundPriority, false, Group()}) : ChannelHandle{};
}

void LibavMoviePlayback::pauseSound(bool paused) {
    AudioState::Current().SetPaused(play_, paused);
}

void LibavMoviePlayback::stopSound() {
    AudioState::Current().Stop(play_);
    play_ = {};
}

// Reaches the sound already playing; startSound reads the same settings afresh for the next one.
void LibavMoviePlayback::soundSettingsChanged() {
    AudioState& audio = AudioState::Current();
    audio.SetVolume(play_, Volume());
    audio.SetGroup(play_, Group());
}

}  // namespace Engine
