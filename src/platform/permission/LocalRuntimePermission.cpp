/*
 * Permission requests are counted, then answered at once or queued, depending on the scripted
 * reply.
 */
#include "platform/permission/LocalRuntimePermission.h"

namespace Platform {

void LocalRuntimePermission::RequestPermission(Permission permission, Answer answer) {
    ++requests_;
    switch (reply_) {
        case Reply::Granted:
            // The parameter hides the method of the same name, hence the explicit this.
            this->answer(permission, answer, true);
            return;
        case Reply::Refused:
            this->answer(permission, answer, false);
            return;
        case Reply::Held:
            held_.emplace_back(permission, std::move(answer));
            return;
    }
}

void LocalRuntimePermission::AnswerHeld(bool granted) {
    // An answer may ask again; those requests wait for the next call.
    std::vector<std::pair<Permission, Answer>> waiting = std::move(held_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    held_.clear();
    for (const auto& [permission, reply] : waiting) {
        answer(permission, reply, granted);
    }
}

void LocalRuntimePermission::answer(Permission permission, const Answer& answer, bool granted) {
    if (granted) {
        // The grant is stored before the callback, which can therefore rely on HasPermission. A
        // refusal does not withdraw an earlier grant.
        granted_.insert(permission);
    }
    if (answer) {
        answer(granted);
    }
}

}  // namespace Platform
