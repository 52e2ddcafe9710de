#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::Scenes::Loading {

// The row of profile cards of the eighteen idol-group members, and the member it centres on: drawn
// after a successful start, stored, and read by the next loading screen and the title's voice.
class LoadingProfileLogic {
public:
    using Personal = Define::GameDefine::Personal;

    class DisplayedMember : public Common::Utility::StoredValueBase {
    public:
        DisplayedMember() = default;
        // memberId is the costume's digits followed by the character's: 20001 and 201 give 20001201.
        DisplayedMember(std::int32_t costumeId, Personal personal, std::int32_t group, std::int32_t unit);

        std::int32_t memberId = 0;  // the key of the member's pictures
        Personal personal = Personal::Sorvi;
        std::int32_t groupId = 0;  // 1 or 2
        std::int32_t unitId = 0;   // 1 to 6

        SOLVANE_RECORD(DisplayedMember, memberId, personal, groupId, unitId)
        SOLVANE_STORED_KEY(DisplayedMember, "Brevant.Scenes.Loading.LoadingProfileLogic+DisplayedMember")
    };

    // The school costumes of the two groups.
    static constexpr std::int32_t costumeIdOrbetta = 10001;
    static constexpr std::int32_t costumeIdSelvarra = 20001;
    // Where the developer tools keep a character of their choice.
    static constexpr const char* PrefsTag = "DEBUG_LoadingCharaConstraint";

    // Reads the stored choice and builds the card list.
    void Initialize();
    const DisplayedMember& GetDisplayedMember() const { return displayedMember; }
    // The card of the stored character (the last when several match), 0 when none is.
    int GetPersonNo() const;
    // The list is built, a member is stored and its portrait is on the device.
    bool IsAssetsExist() const;
    // Draws one of the eighteen and stores its school member; nothing when it has none.
    void SaveNextMember();
    void SaveNextMember(Personal personal);

    std::vector<DisplayedMember> ListDisplayMember;

private:
    DisplayedMember displayedMember;
};

}  // namespace Brevant::Scenes::Loading
