/*
 * Simulates cameras on the engine's frame counter. Each feed gets its own copy of the fixture list
 * when it is opened, so pictures scripted later reach only feeds opened afterwards. A feed moves
 * on only when Frame is called, by at most one picture per engine frame. Authorisation requests
 * are answered inside the call or queued, and both ways end in one helper that records the answer
 * and then reports it.
 */
#include "platform/camera/LocalDeviceCamera.h"

#include <algorithm>
#include <utility>

#include "engine/core/Color.h"
#include "engine/loop/Time.h"
#include "engine/render/Texture.h"

namespace Platform {
namespace {

// A fixture at the feed's size, nearest pixel: a device camera delivers the size it was opened at.
std::shared_ptr<Engine::Texture> scaledTo(const Engine::Texture& fixture, int width, int height) {
    std::vector<Engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Integer division rounds down, so the source row stays inside the fixture: stretching 4
        // rows to 8, y = 7 reads row 7 * 4 / 8 = 3, the last one. Columns work the same way.
        const int fromY = y * fixture.Height() / height;
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                fixture.GetPixel(x * fixture.Width() / width, fromY);
        }
    }
    return std::make_shared<Engine::Texture>(width, height, std::move(pixels));
}

class LocalCameraFeed : public ICameraFeed {
public:
    LocalCameraFeed(std::string deviceName, int width, int height,
                    std::vector<std::shared_ptr<Engine::Texture>> fixtures)
        : deviceName_(std::move(deviceName)), width_(width), height_(height), fixtures_(std::move(fixtures)) {}

    const std::string& DeviceName() const override { return deviceName_; }
    void Play() override {
        // A repeated Play must not move the start frame: a caller that played the feed on every
        // engine frame would otherwise never get a new picture.
        if (!playing_) {
            playing_ = true;
            startedFrame_ = Engine::Time::FrameCount();
        }
    }
    void Stop() override { playing_ = false; }
    bool IsPlaying() const override { return playing_; }
    int Width() const override { return hasFrame() ? width_ : PlaceholderSize; }
    int Height() const override { return hasFrame() ? height_ : PlaceholderSize; }
    std::shared_ptr<Engine::Texture> Frame() override;
    int VideoRotationAngle() const override { return 0; }
    bool VideoVerticallyMirrored() const override { return false; }

private:
    // True as soon as a picture is due, even if nobody has called Frame: started on engine frame
    // 10, the feed reports the placeholder size through frame 10 and its real size from 11. Once a
    // picture was shown this stays true after Stop.
    bool hasFrame() const { return shown_ || (playing_ && Engine::Time::FrameCount() > startedFrame_); }

    std::string deviceName_;
    int width_;
    int height_;
    std::vector<std::shared_ptr<Engine::Texture>> fixtures_;
    bool playing_ = false;
    std::int64_t startedFrame_ = 0;
    std::int64_t shownFrame_ = -1;
    std::size_t next_ = 0;
    std::shared_ptr<Engine::Texture> shown_;
    // The fixtures at the feed's size, made at the first frame, so a frame costs no copy.
    std::vector<std::shared_ptr<Engine::Texture>> frames_;
};

// A stopped feed keeps its last frame, as a paused camera picture does.
std::shared_ptr<Engine::Texture> LocalCameraFeed::Frame() {
    const std::int64_t frame = Engine::Time::FrameCount();
    // The current picture, null before the first, is kept while stopped, on the starting frame,
    // and on a second call within one engine frame. Without the last check two readers in one
    // frame would each use up a fixture.
    if (!playing_ || frame <= startedFrame_ || frame == shownFrame_) {
        return shown_;
    }
    shownFrame_ = frame;
    if (frames_.empty()) {
        for (const std::shared_ptr<Engine::Texture>& fixture : fixtures_) {
            frames_.push_back(scaledTo(*fixture, width_, height_));
        }
        // The grey picture also keeps the list from being empty, which the index and the modulo
        // below depend on.
        if (frames_.empty()) {
            frames_.push_back(std::make_shared<Engine::Texture>(width_, height_, Engine::Color32{128, 128, 128, 255}));
        }
    }
    shown_ = frames_[next_];
    // With three pictures the index runs 0, 1, 2, 0. It counts pictures handed out, so an engine
    // frame on which nobody asks skips no fixture.
    next_ = (next_ + 1) % frames_.size();
    return shown_;
}

}  // namespace

LocalDeviceCamera::LocalDeviceCamera() : devices_{{"Back Camera", false}} {}

void LocalDeviceCamera::RequestAuthorization(AuthorizationAnswer answer) {
    ++requests_;
    switch (authorization_) {
        case Authorization::Granted:
            // The parameter hides the method of the same name, so the call needs this->.
            this->answer(answer, true);
            break;
        case Authorization::Refused:
            this->answer(answer, false);
            break;
        case Authorization::Held:
            held_.push_back(std::move(answer));
            break;
    }
}

void LocalDeviceCamera::AnswerHeld(bool granted) {
    // The queue is emptied before the first callback runs. A request made from inside a callback
    // and held again therefore joins a new queue and waits for the next AnswerHeld.
    for (const AuthorizationAnswer& held : std::exchange(held_, {})) {
        answer(held, granted);
    }
}

void LocalDeviceCamera::answer(const AuthorizationAnswer& answer, bool granted) {
    // Stored before the callback, so one that asks HasAuthorization already sees the new answer.
    // An empty callback still changes the state.
    authorized_ = granted;
    if (answer) {
        answer(granted);
    }
}

void LocalDeviceCamera::ScriptFrames(const std::vector<std::filesystem::path>& fixtures) {
    fixtures_.clear();
    for (const std::filesystem::path& path : fixtures) {
        if (std::shared_ptr<Engine::Texture> picture = Engine::Texture::FromFile(path)) {
            fixtures_.push_back(std::move(picture));
        }
    }
}

// The rate is ignored, since pictures follow engine frames. A width or height of zero or less
// gives null just as an unknown name does, and a refused call leaves no entry in Opened.
std::shared_ptr<ICameraFeed> LocalDeviceCamera::Open(const std::string& deviceName, int width, int height, int) {
    const bool known = std::any_of(devices_.begin(), devices_.end(),
                                   [&](const CameraDeviceInfo& device) { return device.name == deviceName; });
    if (!known || width <= 0 || height <= 0) {
        return nullptr;
    }
    auto feed = std::make_shared<LocalCameraFeed>(deviceName, width, height, fixtures_);
    opened_.push_back(feed);
    return feed;
}

}  // namespace Platform
