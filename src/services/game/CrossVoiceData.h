#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"

namespace Brevant::App::ClientData {

// One exchange of two members' voices: the speaking character, the answering one and where the
// answering one stands.
struct ActiveVoiceData {
    std::int32_t mainPersonalMstId = 0;
    std::int32_t subPersonalMstId = 0;
    std::int32_t subPosition = 0;

    SOLVANE_RECORD(ActiveVoiceData, mainPersonalMstId, subPersonalMstId, subPosition)
};

// The cross-voice triggers of the coming play, as the play's start answer carries them.
struct CrossVoiceData {
    std::uint64_t scoreTrigger = 0;
    std::int32_t goldTrigger = 0;
    std::int32_t comboTrigger = 0;
    std::vector<ActiveVoiceData> activeVoiceData;

    SOLVANE_RECORD(CrossVoiceData, scoreTrigger, goldTrigger, comboTrigger, activeVoiceData)
};

}  // namespace Brevant::App::ClientData
