#pragma once

#include <set>
#include <utility>
#include <vector>

#include "platform/permission/IRuntimePermission.h"

namespace Platform {

// The local stand-in of the run-time permissions, scripted by tests: the API level (a current phone's
// unless told otherwise), the permissions already held (none at first), and the player's answer to a
// request (granted at once unless told otherwise, or held until AnswerHeld). A granted answer is kept.
class LocalRuntimePermission : public IRuntimePermission {
public:
    enum class Reply { Granted, Refused, Held };
    static constexpr int DefaultApiLevel = 30;

    int ApiLevel() const override { return apiLevel_; }
    bool HasPermission(Permission permission) const override { return granted_.count(permission) != 0; }
    void RequestPermission(Permission permission, Answer answer) override;

    void ScriptApiLevel(int level) { apiLevel_ = level; }
    void ScriptGranted(Permission permission) { granted_.insert(permission); }
    void ScriptReply(Reply reply) { reply_ = reply; }
    // Answers the requests held so far, in order.
    void AnswerHeld(bool granted);

    int Requests() const { return requests_; }

private:
    void answer(Permission permission, const Answer& answer, bool granted);

    int apiLevel_ = DefaultApiLevel;
    std::set<Permission> granted_;
    Reply reply_ = Reply::Granted;
    int requests_ = 0;
    std::vector<std::pair<Permission, Answer>> held_;
};

}  // namespace Platform
