#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Texture;
}

namespace Platform {

struct CameraDeviceInfo {
    std::string name;
    bool isFrontFacing = false;
};

// One device camera's live picture. Until its first frame has come it reports the placeholder size
// 16 x 16, as device cameras do, so a caller waits for a larger width before it sizes the picture.
class ICameraFeed {
public:
    static constexpr int PlaceholderSize = 16;

    virtual ~ICameraFeed() = default;
    virtual const std::string& DeviceName() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The latest frame; none before the first.
    virtual std::shared_ptr<Engine::Texture> Frame() = 0;
    // Degrees the picture turns clockwise to stand upright, and whether it comes upside down.
    virtual int VideoRotationAngle() const = 0;
    virtual bool VideoVerticallyMirrored() const = 0;
};

// The device's cameras, and the player's leave to use them. Main thread only.
class IDeviceCamera {
public:
    using AuthorizationAnswer = std::function<void(bool granted)>;

    virtual ~IDeviceCamera() = default;
    virtual std::vector<CameraDeviceInfo> Devices() const = 0;
    // Asks the player for the cameras; the answer comes once, perhaps later.
    virtual void RequestAuthorization(AuthorizationAnswer answer) = 0;
    virtual bool HasAuthorization() const = 0;
    // A feed of the named device at the asked size and rate, not yet playing; none for a name no device has.
    virtual std::shared_ptr<ICameraFeed> Open(const std::string& deviceName, int width, int height, int fps) = 0;
};

}  // namespace Platform
