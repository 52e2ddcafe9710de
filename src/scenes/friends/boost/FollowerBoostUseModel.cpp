#include "scenes/friends/boost/FollowerBoostUseModel.h"

#include "foundation/time/TimeSpan.h"
#include "scenes/friends/boost/FollowerBoostConfig.h"

namespace Brevant::Scenes::Friends {

FollowerBoostUseModel FollowerBoostUseModel::Make(Solvane::DateTime boostTime) {
    FollowerBoostUseModel model;
    model.BoostTime = boostTime;
    model.EffectSelfRate = FollowerBoostConfig::Value(FollowerBoostConfig::UserValueName).value_or(0);
    model.EffectBaseMinutes = FollowerBoostConfig::Value(FollowerBoostConfig::ValidityName).value_or(0) / 60;
    model.EffectAddMinutes = FollowerBoostConfig::Value(FollowerBoostConfig::ExtensionTimeName).value_or(0) / 60;
    return model;
}

Solvane::DateTime FollowerBoostUseModel::ExtendedEnd() const {
    return BoostTime + Solvane::TimeSpan::FromMinutes(EffectAddMinutes);
}

bool FollowerBoostPostAttempt::Begin() {
    if (underWay || extended) {
        return false;
    }
    underWay = true;
    return true;
}

}  // namespace Brevant::Scenes::Friends
