/*
 * Runs a movie's states and clock on a per-frame hook and leaves reading, pictures and sound to
 * the derived player's virtual methods. Prepare loads the file and shows the first picture; on the
 * next frame advance turns Preparing into Ready or Playing, and from then on it moves time_
 * towards Length. The hook is held only while Preparing, Playing or Paused, and a paused movie's
 * frames pass without moving the clock.
 */
#include "engine/movie/TimedMoviePlayback.h"

#include <algorithm>

#include "engine/loop/Time.h"

namespace Engine {

TimedMoviePlayback::~TimedMoviePlayback() {
    // The hook's lambda captures this, so it must not outlive the player.
    watchFrames(false);
}

void TimedMoviePlayback::Open(const std::string& path) {
    Stop();
    path_ = path;
    unload();
    error_.clear();
}

void TimedMoviePlayback::Prepare() {
    if (status_ != MovieStatus::None) {
        return;
    }
    std::string error;
    // Stop does not unload, so preparing the same movie again skips the read.
    if (!loaded() && !load(error)) {
        fail(std::move(error));
        return;
    }
    if (Length() <= 0.0) {
        fail("movie has no length to play: " + path_);
        return;
    }
    show(0.0);
    status_ = MovieStatus::Preparing;
    watchFrames(true);
}

void TimedMoviePlayback::Play() {
    switch (status_) {
        case MovieStatus::None:
            // Set before Prepare, which may fail, clear the flag and raise Ended; the player is
            // not touched after that call.
            playWhenReady_ = true;
            Prepare();
            break;
        case MovieStatus::Preparing:
            playWhenReady_ = true;
            break;
        case MovieStatus::Ended:
            time_ = 0.0;
            show(0.0);
            [[fallthrough]];
        case MovieStatus::Ready:
            start();
            break;
        case MovieStatus::Paused:
            Pause(false);
            break;
        case MovieStatus::Playing:
        case MovieStatus::Error:
            break;
    }
}

void TimedMoviePlayback::Pause(bool paused) {
    if (paused && status_ == MovieStatus::Playing) {
        status_ = MovieStatus::Paused;
        pauseSound(true);
    } else if (!paused && status_ == MovieStatus::Paused) {
        status_ = MovieStatus::Playing;
        pauseSound(false);
    }
}

void TimedMoviePlayback::Stop() {
    watchFrames(false);
    stopSound();
    status_ = MovieStatus::None;
    time_ = 0.0;
    playWhenReady_ = false;
}

void TimedMoviePlayback::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    soundSettingsChanged();
}

void TimedMoviePlayback::SetGroup(std::string group) {
    group_ = std::move(group);
    soundSettingsChanged();
}

void TimedMoviePlayback::start() {
    status_ = MovieStatus::Playing;
    startSound();
    watchFrames(true);
}

void TimedMoviePlayback::advance(double seconds) {
    if (status_ == MovieStatus::Preparing) {
        // Preparing takes the frame; playing time counts from the next one.
        if (playWhenReady_) {
            playWhenReady_ = false;
            status_ = MovieStatus::Playing;
            startSound();
        } else {
            status_ = MovieStatus::Ready;
            watchFrames(false);
        }
        return;
    }
    if (status_ != MovieStatus::Playing) {
        return;
    }
    // The cap makes the end test exact: at 1.99 s of 2.0, a step of 0.03 gives 2.0, not 2.02.
    time_ = std::min(time_ + seconds, Length());
    show(time_);
    if (time_ >= Length()) {
        status_ = MovieStatus::Ended;
        watchFrames(false);
        stopSound();
        // Last: a listener may destroy this player.
        ended_.Emit();
    }
}

void TimedMoviePlayback::fail(std::string error) {
    watchFrames(false);
    stopSound();
    status_ = MovieStatus::Error;
    error_ = std::move(error);
    time_ = 0.0;
    playWhenReady_ = false;
    ended_.Emit();
}

// A frameHook_ of 0 means no hook, so repeated calls with the same value neither add a second one
// nor remove one twice.
void TimedMoviePlayback::watchFrames(bool watch) {
    if (watch && frameHook_ == 0) {
        frameHook_ = Loop::AddHook(FramePhase::EarlyUpdate, [this] {
            advance(static_cast<double>(Engine::Time::UnscaledDeltaTime()));
        });
    } else if (!watch && frameHook_ != 0) {
        Loop::RemoveHook(frameHook_);
        frameHook_ = 0;
    }
}

}  // namespace Engine
