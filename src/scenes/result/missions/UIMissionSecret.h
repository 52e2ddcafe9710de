#pragma once

#include <memory>

#include "scenes/result/missions/UIMissionMusic.h"

namespace Brevant::UI::GameResult {

// The widget of a secret mission: the stage kind's layout under the secret heading, judged against
// the secret set and the secret mission's own member rule.
class UIMissionSecret : public UIMissionMusic {
protected:
    std::shared_ptr<StageMission> playedMission(const Model& model) const override;
    bool isMusicTitle() const override { return false; }
    bool isStageAllClear(const StageMission& shown) const override;
    bool isSatisfyLimitation(const StageMission& shown) const override;
    bool touchesBanner() const override { return false; }
};

}  // namespace Brevant::UI::GameResult
