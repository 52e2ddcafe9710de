/*
 * Requests are appended to one shared call list and, where they take a callback, answered before
 * the method returns. Two scripted flags choose the answers, one for sign-in and one for both
 * kinds of report, while loads answer true regardless. The signed-in state changes before the
 * callback runs, so a callback that asks IsAuthenticated sees the new value.
 */
#include "platform/gameservice/LocalGameService.h"

#include <sstream>

namespace Platform {
namespace {

void answerWith(const IGameService::Answer& answer, bool success) {
    if (answer) {
        answer(success);
    }
}

}  // namespace

void LocalGameService::Authenticate(bool silent, Answer answer) {
    calls_.push_back({"Authenticate", {silent ? "silent" : "interactive"}});
    // A failed sign-in also ends an earlier successful one, because the state is overwritten.
    authenticated_ = signInSucceeds_;
    answerWith(answer, signInSucceeds_);
}

void LocalGameService::SignOut() {
    calls_.push_back({"SignOut", {}});
    authenticated_ = false;
}

void LocalGameService::ReportProgress(const std::string& achievementId, double progress, Answer answer) {
    std::ostringstream value;
    // Default stream formatting keeps six significant digits: 12.3456789 is recorded as "12.3457"
    // and 50.0 as "50".
    value << progress;
    calls_.push_back({"ReportProgress", {achievementId, value.str()}});
    answerWith(answer, reportsTaken_);
}

void LocalGameService::ReportScore(const std::string& leaderboardId, std::int64_t score, Answer answer) {
    calls_.push_back({"ReportScore", {leaderboardId, std::to_string(score)}});
    answerWith(answer, reportsTaken_);
}

void LocalGameService::load(const std::string& method, const Answer& answer) {
    calls_.push_back({method, {}});
    answerWith(answer, true);
}

std::vector<NativeCall> LocalGameService::CallsOf(const std::string& method) const {
    std::vector<NativeCall> found;
    for (const NativeCall& call : calls_) {
        if (call.method == method) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace Platform
