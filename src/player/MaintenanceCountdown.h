#pragma once

#include <string>
#include <utility>

#include "foundation/time/DateTime.h"

namespace Brevant::App::ClientData {

// The maintenance notice the pre-game last heard, so that it asks the server again only once the
// notice has run out.
class MaintenanceCountdown {
public:
    bool isSoon() const { return isSoon_; }
    const std::string& message() const { return message_; }
    Solvane::DateTime expiredTime() const { return expiredTime_; }
    bool isNull() const { return isNull_; }

    void SetCache(bool isSoon, std::string message, Solvane::DateTime expiredTime) {
        isSoon_ = isSoon;
        message_ = std::move(message);
        expiredTime_ = expiredTime;
        isNull_ = false;
    }

    // A notice is used only strictly before it runs out: at its expiry the server is asked again.
    bool IsUsableAt(Solvane::DateTime now) const { return !isNull_ && now < expiredTime_; }

private:
    bool isSoon_ = false;
    std::string message_;
    Solvane::DateTime expiredTime_ = Solvane::DateTime::MinValue();
    bool isNull_ = true;
};

}  // namespace Brevant::App::ClientData
