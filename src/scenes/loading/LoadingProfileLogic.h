#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "scenes/loading/DisplayedMember.h"

namespace Brevant::Scenes::Loading {

// The loading screen's profile cards: the eighteen members of the two groups in a fixed order, and the
// member stored for the next loading screen, which the cards centre on and the title's voice follows.
class LoadingProfileLogic {
public:
    using Personal = Define::GameDefine::Personal;

    static constexpr std::int32_t costumeIdOrbetta = 10001;
    static constexpr std::int32_t costumeIdSelvarra = 20001;
    // Where the developer tools keep a character of their own choice; the draw does not read it.
    static constexpr std::string_view PrefsTag = "DEBUG_LoadingCharaConstraint";

    // Reads the stored member and builds the card list.
    void Initialize();
    const DisplayedMember& GetDisplayedMember() const { return displayedMember; }
    // The card of the stored character (the last one, should two match), or the first.
    std::int32_t GetPersonNo() const;
    // Whether there are cards, a stored member and that member's portrait on the device.
    bool IsAssetsExist() const;

    // Draws one of the eighteen characters and stores its school-uniform member.
    static void SaveNextMember();
    // Stores the character's school-uniform member with its group and unit; a character without such a
    // member or without its own row leaves the stored choice as it was.
    static void SaveNextMember(Personal personal);

    std::vector<DisplayedMember> ListDisplayMember;

private:
    DisplayedMember displayedMember;
};

}  // namespace Brevant::Scenes::Loading
