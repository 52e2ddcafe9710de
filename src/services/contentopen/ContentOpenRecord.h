#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::Record::ContentOpen {

// A content whose opening or first guidance has been announced, as the device keeps it.
struct ContentOpenRecord : PrimaryRecord<ContentOpenRecord, std::int32_t> {
    enum class ContentType : std::int32_t {
        Unknown = 0,
        ScoreAttack = 1,
        EventMode = 2,
        CameraMode = 3,
        TutorialFollowHome = 4,
        TutorialFollow = 5,
        TutorialFollowResult = 6,
        TutorialSterngth = 7,
        TutorialHelper = 8,
        TutorialMissionAllClear = 9,
        TutorialNormalMission = 10,
        TutorialScoreAttack = 11,
        TutorialScoreAttackReward = 12,
        TutorialCamera = 13,
        TutorialOpenCamera = 14,
        TutorialCameraFace = 15,
        TutorialSchedule = 16,
        TutorialMissionAreaCompPopup = 17,
        TutorialEventHeartBoost = 18,
        TutorialTicketChange = 19,
        TutorialBrightwingShop = 20,
        TutorialTeamEdit = 21,
        TutorialCardStrength = 22,
        TutorialCardEvolution = 23,
        TutorialCardSell = 24,
        ExtraMission = 25,
        TutorialCardStrengthItem = 26,
        CrossVoice = 27,
    };

    std::int32_t contentType = 0;

    ContentType ToEnum() const { return static_cast<ContentType>(contentType); }

    SOLVANE_RECORD(ContentOpenRecord, contentType)
    SOLVANE_PRIMARY_KEY(ContentOpenRecord, contentType)
};

}  // namespace Brevant::Data::Record::ContentOpen
