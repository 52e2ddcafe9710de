#pragma once

#include <cstdint>

#include "foundation/defines/SoundDefine.h"
#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// The player's game options. A volume step v plays at v / SoundDefine::VolumeStage of full volume.
class GameOption : public Common::Utility::StoredValueBase {
public:
    GameOption() { SetDefault(); }

    // Full volumes, skill vibration on, support cut-ins shown.
    void SetDefault() {
        BgmVolume = SeVolume = VoiceVolume = Define::SoundDefine::VolumeStage;
        SkillVibration = true;
        SkipSupportDirection = false;
    }

    std::int32_t BgmVolume = 0;
    std::int32_t SeVolume = 0;
    std::int32_t VoiceVolume = 0;
    bool SkillVibration = false;        // vibrate when a skill fires, where the device can
    bool SkipSupportDirection = false;  // skip the support skills' cut-ins in the puzzle

    SOLVANE_RECORD(GameOption, BgmVolume, SeVolume, VoiceVolume, SkillVibration, SkipSupportDirection)
    SOLVANE_STORED_KEY(GameOption, "Brevant.App.ClientData.Prefs.GameOption")
};

}  // namespace Brevant::App::ClientData::Prefs
