#pragma once

#include <string>
#include <vector>

#include "platform/NativeCall.h"
#include "platform/gameservice/IGameService.h"

namespace Platform {

// The local stand-in of the game service: it answers at once, with a sign-in that succeeds and reports
// and loads that are taken unless a test scripts otherwise, and keeps every call in order (the sign-in
// with "silent" or "interactive", reports with their id and value).
class LocalGameService : public IGameService {
public:
    void Initialize() override { calls_.push_back({"Initialize", {}}); }
    void SetDebugLog(bool on) override { calls_.push_back({"SetDebugLog", {on ? "true" : "false"}}); }
    void Activate() override { calls_.push_back({"Activate", {}}); }

    void Authenticate(bool silent, Answer answer) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void SignOut() override;

    void ReportProgress(const std::string& achievementId, double progress, Answer answer) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Answer answer) override;
    void ShowAchievementsUI() override { calls_.push_back({"ShowAchievementsUI", {}}); }
    void ShowLeaderboardUI() override { calls_.push_back({"ShowLeaderboardUI", {}}); }

    void LoadFriends(Answer answer) override { load("LoadFriends", answer); }
    void LoadAchievements(Answer answer) override { load("LoadAchievements", answer); }
    void LoadAchievementDescriptions(Answer answer) override { load("LoadAchievementDescriptions", answer); }

    void ScriptSignIn(bool succeeds) { signInSucceeds_ = succeeds; }
    void ScriptReports(bool taken) { reportsTaken_ = taken; }

    const std::vector<NativeCall>& Calls() const { return calls_; }
    // The calls of one name, in order.
    std::vector<NativeCall> CallsOf(const std::string& method) const;

private:
    void load(const std::string& method, const Answer& answer);

    std::vector<NativeCall> calls_;
    bool authenticated_ = false;
    bool signInSucceeds_ = true;
    bool reportsTaken_ = true;
};

}  // namespace Platform
