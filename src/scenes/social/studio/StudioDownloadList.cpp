/*
 * Works out which studio files the device still lacks and words the question put before fetching
 * them. Members come from the data manager and cards from the cached collection book; both are
 * joined to master rows and kept only if their file check fails. The counts of the two lists can
 * then be turned into estimated bytes, and the bytes into the text shown.
 */
#include "scenes/social/studio/StudioDownloadList.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "foundation/text/LocalizeUtil.h"
#include "framework/startup/SceneTitleController.h"
#include "player/DataManager.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "scenes/social/studio/PageCharaCardListController.h"
#include "scenes/social/studio/PageTitleCameraController.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::Scenes::Studio {
namespace {

// Packs both numbers into one map key, base in the high half: base 5 and rarity 3 give 5 * 2^32 +
// 3 = 21474836483. The unsigned cast stops a negative rarity from spreading its sign over the
// base.
std::int64_t studioBaseAndRarity(std::int32_t base, std::int32_t rarity) {
    return (std::int64_t{base} << 32) | static_cast<std::uint32_t>(rarity);
}

}  // namespace

std::vector<StudioDownloadList::MemberMst> StudioDownloadList::getLoadMemberList() {
    const auto rows = Data::TypeMap::MasterData::MemberMasterTables::Current().members.GetAllList();
    std::unordered_map<std::int32_t, const MemberMst*> byId;
    for (const MemberMst* row : rows) {
        byId.try_emplace(row->memberMstId, row);
    }
    std::vector<MemberMst> list;
    for (const auto& member : Core::Manager::DataManager::Instance().MemberList().List()) {
        const auto found = byId.find(member->MemberId());
        // The opposite test to the title camera's picker: a member lacking even one of the four
        // files is listed.
        if (found != byId.end() && !PageTitleCameraController::CheckDownloadedFile(*found->second)) {
            list.push_back(*found->second);
        }
    }
    return list;
}

std::vector<StudioDownloadList::CardMst> StudioDownloadList::getLoadSpecialSkillCardList() {
    const auto cache =
        Core::Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::CardCollectionBookCache>();
    const auto rows = Data::TypeMap::MasterData::CardMasterTables::Current().cards.GetAllList();
    // The first row of each id, and of each base and rarity, in table order.
    std::unordered_map<std::int64_t, const CardMst*> byId;
    std::unordered_map<std::int64_t, const CardMst*> byBaseAndRarity;
    for (const CardMst* row : rows) {
        byId.try_emplace(row->cardMstId, row);
        byBaseAndRarity.try_emplace(studioBaseAndRarity(row->cardBaseId, row->rarity), row);
    }
    std::vector<CardMst> list;
    std::unordered_set<std::int64_t> taken;
    // A card is fetched and counted once, however often the book brings it.
    const auto take = [&list, &taken](const CardMst& row) {
        // The insert comes first, so an id is marked as seen even when its files are present, and
        // its files are checked only once.
        if (taken.insert(row.cardMstId).second && !PageCharaCardListController::CheckDownloadedFile(row)) {
            list.push_back(row);
        }
    };
    for (const std::int64_t id : cache.cardMstIds) {
        const auto found = byId.find(id);
        // Book entries with no master row or no special skill are passed over.
        if (found == byId.end() || found->second->specialSkillMstId <= 0) {
            continue;
        }
        const CardMst& row = *found->second;
        take(row);
        // A card at its top rarity also brings the row of the same base at the lowest rarity. If
        // both are the same card, take drops the second.
        if (row.rarity == row.maxRarity) {
            const auto lowest = byBaseAndRarity.find(studioBaseAndRarity(row.cardBaseId, row.minRarity));
            if (lowest != byBaseAndRarity.end()) {
                take(*lowest->second);
            }
        }
    }
    return list;
}

// An estimate from counts and fixed sizes; no real file size is read.
std::uint64_t StudioDownloadList::EstimateBytes(std::size_t members, std::size_t cards) {
    return members * AndroidSprawl3dFileSize + cards * (AndroidSmallCardFileSize + AndroidCardstandFileSize);
}

float StudioDownloadList::ShownMegabytes(std::uint64_t bytes) {
    // Cuts down to one decimal: 1600000 bytes are about 1.526 MB and show as 1.5. Anything below
    // 0.1, zero included, shows as 0.1.
    const float shown = std::floor(static_cast<float>(bytes) / 1024.0f / 1024.0f * 10.0f) / 10.0f;
    return shown < 0.1f ? 0.1f : shown;
}

std::string StudioDownloadList::ConfirmationText(std::uint64_t bytes, bool enoughStorage) {
    if (!enoughStorage) {
        return Localizer::LocalizeUtil::GetString(Core::Scene::SceneTitleController::NotEnoughStorageKey);
    }
    return Localizer::LocalizeUtil::GetString("Title_0021", ShownMegabytes(bytes));
}

}  // namespace Brevant::Scenes::Studio
