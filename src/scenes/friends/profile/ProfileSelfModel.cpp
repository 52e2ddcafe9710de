/*
 * Works out the three mission clear counts by handing one list of the record's clearCountList to
 * GetClearNum on each call; nothing is cached, so a changed record shows in the next call.
 */
#include "scenes/friends/profile/ProfileSelfModel.h"

namespace Brevant::Scenes::Profile::ProfileSelf {

using Data::Record::Profile::ClearCountContainerExtension;

std::int32_t ProfileSelfModel::GetMission() const {
    return ClearCountContainerExtension::GetClearNum(profileDataRecord->clearCountList.stage);
}

std::int32_t ProfileSelfModel::GetSecretMission() const {
    return ClearCountContainerExtension::GetClearNum(profileDataRecord->clearCountList.secret);
}

std::int32_t ProfileSelfModel::GetExtraMission() const {
    return ClearCountContainerExtension::GetClearNum(profileDataRecord->clearCountList.ex);
}

}  // namespace Brevant::Scenes::Profile::ProfileSelf
