#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/master/CardMasters.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Scenes::Studio {

// What the studio's download button fetches for the title camera: the owned members whose four studio
// files are not all on the device, and the collected cards with a special skill (with the lowest version
// of a card collected at its highest rarity) whose two pictures are not both there; and the size of it.
class StudioDownloadList {
public:
    using CardMst = Data::TypeMap::MasterData::CardMst;
    using MemberMst = Data::TypeMap::MasterData::MemberMst;

    // Bytes per file as the content build makes them for Android: one member's 3D model, one small card
    // picture, one card stand picture.
    static constexpr std::uint64_t AndroidSprawl3dFileSize = 465480;
    static constexpr std::uint64_t AndroidSmallCardFileSize = 26652;
    static constexpr std::uint64_t AndroidCardstandFileSize = 181082;

    // The data manager's members, in their order, whose files are missing.
    static std::vector<MemberMst> getLoadMemberList();
    // The stored collection book's cards, in its order, each once, whose pictures are missing.
    static std::vector<CardMst> getLoadSpecialSkillCardList();
    static std::uint64_t EstimateBytes(std::size_t members, std::size_t cards);
    // The megabytes shown for a byte count: cut to one decimal, never below 0.1.
    static float ShownMegabytes(std::uint64_t bytes);
    // The confirmation's text for the estimate: the size, or the storage warning when it does not fit.
    static std::string ConfirmationText(std::uint64_t bytes, bool enoughStorage);
};

}  // namespace Brevant::Scenes::Studio
