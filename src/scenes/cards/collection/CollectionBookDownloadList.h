#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/master/CardMasters.h"

namespace Brevant::Scenes::BrightwingShop {

// What the collection book's bulk download fetches: the collected cards of the device's book cache whose
// pictures are not all on the device, each once, with the lowest version of a card collected at its
// highest rarity (the information popup switches to it), and the estimate of their size.
class CollectionBookDownloadList {
public:
    using CardMst = Data::TypeMap::MasterData::CardMst;

    // The three pictures of one card, in bytes, as the content build makes them for one platform.
    struct FileSizes {
        std::uint64_t smallCard;
        std::uint64_t bigCard;
        std::uint64_t bigCardFrame;
        constexpr std::uint64_t PerCard() const { return smallCard + bigCard + bigCardFrame; }
    };
    static constexpr FileSizes AndroidSizes{26652, 322280, 97643};
    static constexpr FileSizes IOSSizes{146157, 1961068, 585858};
    // iOS's figures on iOS, Android's everywhere else.
    static const FileSizes& SizesFor(const std::string& platform);

    // The cards of the stored book cache whose pictures are missing, in the cache's order, without repeats.
    static std::vector<CardMst> getLoadCardList();
    // The megabytes shown for a byte count: cut to one decimal, never below 0.1.
    static float ShownMegabytes(std::uint64_t bytes);
    // The confirmation's text for the estimate: the size, or the storage warning when it does not fit.
    static std::string ConfirmationText(std::uint64_t bytes, bool enoughStorage);
};

}  // namespace Brevant::Scenes::BrightwingShop
