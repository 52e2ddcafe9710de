/*
 * Wraps one shared profile record and reads its values straight from it, so the model keeps no
 * copy that could go stale. Most accessors return a field or test a flag, while the clear counts
 * are worked out from the record's lists. Data() opens the same record for writing, and a change
 * made through it is seen by every holder of the pointer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/profile/getProfileDataRecord.h"

namespace Brevant::Scenes::Profile::ProfileSelf {

// The player's own profile record, shared with the opener: a rename and the link changes are written
// into it.
class ProfileSelfModel {
public:
    using Record = Data::Record::Profile::getProfileDataRecord;
    static constexpr std::int32_t TwitterAuthorized = 200;
    static constexpr std::int32_t LinkLostErrCode = 2;

    // The record must not be null, because no accessor checks it before dereferencing.
    explicit ProfileSelfModel(std::shared_ptr<Record> record) : profileDataRecord(std::move(record)) {}

    // The const covers the pointer and not the record, so even a const model hands out a writable
    // record.
    Record& Data() const { return *profileDataRecord; }
    const std::string& Name() const { return profileDataRecord->name; }
    std::int32_t TitleMstId() const { return profileDataRecord->titleMstId; }
    std::int32_t Star() const { return profileDataRecord->star; }
    std::int32_t MemberId() const { return profileDataRecord->helperMemberId; }
    std::int32_t MemberLevel() const { return profileDataRecord->helperMemberLevel; }
    std::int32_t WeeklyScore() const { return profileDataRecord->weeklyHighScore; }
    std::int32_t Score() const { return profileDataRecord->highScore; }
    std::int32_t Collection() const { return profileDataRecord->memberCount; }
    std::int32_t TotalPlay() const { return profileDataRecord->totalPlay; }
    std::int32_t Chain() const { return profileDataRecord->highestChain; }
    std::int32_t Combo() const { return profileDataRecord->highestCombo; }
    std::int32_t Delete() const { return profileDataRecord->highestComa; }
    std::int32_t ShowTime() const { return profileDataRecord->highestShowTime; }
    std::int32_t Skill() const { return profileDataRecord->highestActiveSkill; }
    std::int32_t Bomb() const { return profileDataRecord->highestBomb; }
    std::int32_t GetMission() const;
    std::int32_t GetSecretMission() const;
    std::int32_t GetExtraMission() const;
    // Exactly 1 counts as public; any other number reads as not public.
    bool IsTwitterPublic() const { return profileDataRecord->isTwitterOpen == 1; }
    bool IsMyTwitterLinked() const { return profileDataRecord->isMyTwitter == 1; }
    // The server no longer holds the player's link as authorised.
    bool IsTwitterLinkLost() const {
        // Either sign is enough: codes 200 and 2 count as lost, and so does 500 with 0, while 200
        // with 0 does not.
        return profileDataRecord->twitterErrorCode != TwitterAuthorized || profileDataRecord->errCode == LinkLostErrCode;
    }
    const std::string& TwitterName() const { return profileDataRecord->twitterName; }
    const std::string& TwitterIconUrl() const { return profileDataRecord->twitterIconUrl; }

private:
    std::shared_ptr<Record> profileDataRecord;
};

}  // namespace Brevant::Scenes::Profile::ProfileSelf
