#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera/IDeviceCamera.h"

namespace Platform {

// The local stand-in of the device cameras, scripted by tests: the devices (one back camera unless told
// otherwise), the player's answer to the authorisation request (granted at once unless told otherwise,
// or held until AnswerHeld), and the fixture pictures the feeds show. A feed's first frame comes on the
// first engine frame after the one it started playing on, and each later frame shows the next fixture in
// turn, scaled to the size the feed was opened at; without fixtures a frame is plain grey.
class LocalDeviceCamera : public IDeviceCamera {
public:
    enum class Authorization { Granted, Refused, Held };

    LocalDeviceCamera();

    std::vector<CameraDeviceInfo> Devices() const override { return devices_; }
    void RequestAuthorization(AuthorizationAnswer answer) override;
    bool HasAuthorization() const override { return authorized_; }
    std::shared_ptr<ICameraFeed> Open(const std::string& deviceName, int width, int height, int fps) override;

    void ScriptDevices(std::vector<CameraDeviceInfo> devices) { devices_ = std::move(devices); }
    void ScriptAuthorization(Authorization answer) { authorization_ = answer; }
    // Answers the requests held so far, in order.
    void AnswerHeld(bool granted);
    // Pictures that do not decode are left out, with the decoder's error logged.
    void ScriptFrames(const std::vector<std::filesystem::path>& fixtures);

    int AuthorizationRequests() const { return requests_; }
    // Every feed opened, in order, still held here so tests can read them.
    const std::vector<std::shared_ptr<ICameraFeed>>& Opened() const { return opened_; }

private:
    void answer(const AuthorizationAnswer& answer, bool granted);

    std::vector<CameraDeviceInfo> devices_;
    Authorization authorization_ = Authorization::Granted;
    bool authorized_ = false;
    int requests_ = 0;
    std::vector<AuthorizationAnswer> held_;
    std::vector<std::shared_ptr<Engine::Texture>> fixtures_;
    std::vector<std::shared_ptr<ICameraFeed>> opened_;
};

}  // namespace Platform
