/*
 * Takes the identity and clock readings at construction and leaves ctag unset, so the plain log
 * text is "DorroReqContainer={}".
 */
#include "network/wire/DorroReqContainer.h"

#include "network/clock/ActionTime.h"
#include "network/wire/DorroUserInfo.h"

namespace Solvane::Http {

DorroReqContainer<void>::DorroReqContainer()
    : uuid(DorroUserInfo::UUID()),
      userId(DorroUserInfo::UserId()),
      sessionId(DorroUserInfo::SessionId()),
      actionToken(DorroUserInfo::ActionToken()),
      actionTime(Util::ActionTime::GetTime()) {}

// Prints ctag alone, which keeps the session id and action token out of this text.
std::string DorroReqContainer<void>::ToString() const {
    if (!ctag || ctag->empty()) {
        return "DorroReqContainer={}";
    }
    return "DorroReqContainer={ctag=\"" + *ctag + "\"}";
}

}  // namespace Solvane::Http
