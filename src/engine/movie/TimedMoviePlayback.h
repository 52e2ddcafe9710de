#pragma once

#include <memory>
#include <string>

#include "engine/loop/Loop.h"
#include "engine/movie/MoviePlayback.h"

namespace Engine {

// What every player shares: the states from opening to the end, the clock that runs a playing movie on
// unscaled frame time, and the end raised once for each end, an error's included. A player says how it
// reads a file, what it shows at a time and how its sound follows.
class TimedMoviePlayback : public MoviePlayback {
public:
    TimedMoviePlayback() = default;
    ~TimedMoviePlayback() override;
    TimedMoviePlayback(const TimedMoviePlayback&) = delete;
    TimedMoviePlayback& operator=(const TimedMoviePlayback&) = delete;

    void Open(const std::string& path) override;
    void Prepare() override;
    void Play() override;
    void Pause(bool paused) override;
    void Stop() override;

    MovieStatus Status() const override { return status_; }
    const std::string& Error() const override { return error_; }
    double Time() const override { return time_; }
    float Volume() const override { return volume_; }
    void SetVolume(float volume) override;
    const std::string& Group() const override { return group_; }
    void SetGroup(std::string group) override;
    Signal<>& Ended() override { return ended_; }

protected:
    const std::string& Path() const { return path_; }

    // Reads the opened file; false with the reason when it cannot be played. Called once per Open.
    virtual bool load(std::string& error) = 0;
    virtual bool loaded() const = 0;
    // Drops what load read.
    virtual void unload() = 0;
    // Brings the picture to the movie's time, in seconds from its start.
    virtual void show(double time) = 0;
    // The movie's sound from its start, held or let go, stopped; the volume and group reach it at once.
    virtual void startSound() {}
    virtual void pauseSound(bool /*paused*/) {}
    virtual void stopSound() {}
    virtual void soundSettingsChanged() {}

private:
    void advance(double seconds);
    void start();
    void fail(std::string error);
    void watchFrames(bool watch);

    std::string path_;
    MovieStatus status_ = MovieStatus::None;
    std::string error_;
    double time_ = 0.0;
    float volume_ = 1.0f;
    std::string group_;
    bool playWhenReady_ = false;
    Loop::HookId frameHook_ = 0;
    Signal<> ended_;
};

}  // namespace Engine
