/*
 * Works out which card pictures still have to be fetched and words their size for the
 * confirmation. getLoadCardList indexes the card master once and then walks the cached ids, so
 * that no id needs a scan of the table.
 */
#include "scenes/cards/collection/CollectionBookDownloadList.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "foundation/text/LocalizeUtil.h"
#include "framework/startup/SceneTitleController.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "scenes/cards/shared/PageOffLineCollectionBookController.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/CardMasterTables.h"

namespace Brevant::Scenes::BrightwingShop {

const CollectionBookDownloadList::FileSizes& CollectionBookDownloadList::SizesFor(const std::string& platform) {
    return platform == "iOS" ? IOSSizes : AndroidSizes;
}

std::vector<CollectionBookDownloadList::CardMst> CollectionBookDownloadList::getLoadCardList() {
    const auto cache = Core::Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::CardCollectionBookCache>();
    const auto rows = Data::TypeMap::MasterData::CardMasterTables::Current().cards.GetAllList();
    // The first row of each id, and of each base and rarity, in table order.
    std::unordered_map<std::int64_t, const CardMst*> byId;
    std::unordered_map<std::int64_t, const CardMst*> byBaseAndRarity;
    for (const CardMst* row : rows) {
        byId.try_emplace(row->cardMstId, row);
        // The base fills the upper 32 bits and the rarity the lower: base 5 with rarity 3 gives 5
        // * 4294967296 + 3 = 21474836483. The unsigned cast keeps a negative rarity from spilling
        // into the upper half.
        byBaseAndRarity.try_emplace((std::int64_t{row->cardBaseId} << 32) | static_cast<std::uint32_t>(row->rarity), row);
    }
    std::vector<CardMst> list;
    std::unordered_set<std::int64_t> taken;
    const auto take = [&list, &taken](const CardMst& row) {
        // A card is fetched once, however often the book names it.
        if (taken.insert(row.cardMstId).second && !PageOffLineCollectionBookController::CheckDownloadedFile(row)) {
            list.push_back(row);
        }
    };
    for (const std::int64_t id : cache.cardMstIds) {
        const auto found = byId.find(id);
        if (found == byId.end()) {
            // An id that the card master does not list is skipped.
            continue;
        }
        const CardMst& row = *found->second;
        take(row);
        // When the lowest rarity is also the highest, the lookup can return the same card, which
        // take then drops as a repeat.
        if (row.rarity == row.maxRarity) {
            const auto lowest = byBaseAndRarity.find((std::int64_t{row.cardBaseId} << 32) |
                                                     static_cast<std::uint32_t>(row.minRarity));
            if (lowest != byBaseAndRarity.end()) {
                take(*lowest->second);
            }
        }
    }
    return list;
}

float CollectionBookDownloadList::ShownMegabytes(std::uint64_t bytes) {
    // Three cards at Android's 446575 bytes make 1339725 bytes, about 1.277 megabytes; ten times
    // that is cut to 12 and shown as 1.2. A count of 50000 bytes is cut to 0 and raised to 0.1.
    const float shown = std::floor(static_cast<float>(bytes) / 1024.0f / 1024.0f * 10.0f) / 10.0f;
    return shown < 0.1f ? 0.1f : shown;
}

std::string CollectionBookDownloadList::ConfirmationText(std::uint64_t bytes, bool enoughStorage) {
    if (!enoughStorage) {
        return Localizer::LocalizeUtil::GetString(Core::Scene::SceneTitleController::NotEnoughStorageKey);
    }
    return Localizer::LocalizeUtil::GetString("Title_0022", ShownMegabytes(bytes));
}

}  // namespace Brevant::Scenes::BrightwingShop
