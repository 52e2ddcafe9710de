/*
 * Gathers, for each stage the player has, the cleared and offered mission counts and whether its
 * season runs now. The clear counts are copied out of the player's data, put in stage order and
 * read through StageLookup, which makes a walk over the stages cheap. The schedule table comes in
 * through the constructor, while the counts are read from DataManager at each call. Stages with
 * nothing cleared are listed too; leaving them out is up to the caller, with HasAny.
 */
#include "scenes/home/popups/schedule/UIPopupAchievementLogic.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "player/DataManager.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/queries/MissionMstTableExtension.h"

namespace Brevant::Scenes::Home {
namespace {

using namespace Data::TypeMap::MasterData;
using App::ClientData::Missions;

// Entries sorted by stage, looked up mostly in stage order: each look-up tries the entry after the last
// one found before it searches, so a list walked in order costs a step a stage.
template <class Value>
class StageLookup {
public:
    using Entry = std::pair<std::int32_t, Value>;

    // Keeps a reference and no copy, so the vector must outlive the look-up and stay unchanged. It
    // must be sorted by stage, or the binary search can miss entries.
    explicit StageLookup(const std::vector<Entry>& sorted) : entries_(sorted) {}

    // Returns null for a stage that has no entry. With stages 1, 3, 5, Find(3) fails the guess at
    // index 0, searches, returns index 1 and leaves next_ at 2, so Find(5) then hits at once.
    // Stages asked out of order are still found, at the cost of a search.
    const Value* Find(std::int32_t stageId) {
        if (next_ >= entries_.size() || entries_[next_].first != stageId) {
            // Finds the first entry not below stageId. After a miss next_ stays there, ready for a
            // later, higher stage: with 1, 3, 5, Find(4) returns null but leaves next_ on 5.
            next_ = static_cast<std::size_t>(std::ranges::lower_bound(entries_, stageId, {}, &Entry::first) -
                                             entries_.begin());
            if (next_ >= entries_.size() || entries_[next_].first != stageId) {
                return nullptr;
            }
        }
        return &entries_[next_++].second;
    }

private:
    const std::vector<Entry>& entries_;
    std::size_t next_ = 0;
};

// The server's clear counts of one kind by stage, sorted; a stage listed twice counts as first listed.
template <class List>
std::vector<std::pair<std::int32_t, std::int32_t>> clearCountsOf(const List& list) {
    std::vector<std::pair<std::int32_t, std::int32_t>> counts;
    counts.reserve(list.size());
    for (const auto& entry : list) {
        counts.emplace_back(entry.stageId, entry.clearNum);
    }
    // Sorting is skipped for a list that already comes in stage order. The sort must be stable,
    // because the erase below keeps the first of equal stages: (7,2), (3,1), (7,5) becomes (3,1),
    // (7,2), (7,5) and then (3,1), (7,2).
    if (!std::ranges::is_sorted(counts, {}, &std::pair<std::int32_t, std::int32_t>::first)) {
        std::ranges::stable_sort(counts, {}, &std::pair<std::int32_t, std::int32_t>::first);
    }
    // the iterator form: clang refuses the subrange the ranges form gives with this library
    counts.erase(std::unique(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                 counts.end());
    return counts;
}

struct ClearCounts {
    std::vector<std::pair<std::int32_t, std::int32_t>> stage;
    std::vector<std::pair<std::int32_t, std::int32_t>> secret;
    std::vector<std::pair<std::int32_t, std::int32_t>> ex;

    // With no container the three lists are empty, so every stage counts as having nothing
    // cleared.
    static ClearCounts Of(const std::optional<Data::TypeMap::Basic::MissionClearCountContainer>& container) {
        return container ? ClearCounts{clearCountsOf(container->stage), clearCountsOf(container->secret),
                                       clearCountsOf(container->ex)}
                         : ClearCounts{};
    }
};

// A stage missing from the list and one listed with 0 give the same result, 0.
std::int32_t countOf(StageLookup<std::int32_t>& counts, std::int32_t stageId) {
    const std::int32_t* found = counts.Find(stageId);
    return found ? *found : 0;
}

}  // namespace

UIPopupAchievementLogic::UIPopupAchievementLogic()
    : UIPopupAchievementLogic(Core::Manager::MasterDBManager::Instance().Get<ScheduleMstTable>()) {}

// The table is held by reference and must outlive this object.
UIPopupAchievementLogic::UIPopupAchievementLogic(const ScheduleMstTable& schedules) : scheduleMstTable(schedules) {}

std::vector<UIPopupAchievementLogic::ClassData> UIPopupAchievementLogic::CreateAchivementList(
    const App::ClientData::Musics& musics) const {
    auto& data = Core::Manager::DataManager::Instance();
    // Every count read once for every stage: asked stage by stage, each would walk its whole list.
    const auto missionCounts = data.GetMissions().CountMissionsByStage();
    const ClearCounts cleared = ClearCounts::Of(data.ClearCountContainer);
    // Each list has its own look-up, because each keeps its own position while the stages are
    // walked. The mission counts are used as they come and must already be in stage order.
    StageLookup<Missions::StageMissionCounts> offeredBy(missionCounts);
    StageLookup<std::int32_t> stageCleared(cleared.stage);
    StageLookup<std::int32_t> extraCleared(cleared.ex);
    StageLookup<std::int32_t> secretCleared(cleared.secret);
    // The seasons in force now.
    std::vector<std::int32_t> running;
    for (const ScheduleMst* row : MissionMstTableExtension::GetCurrentScheduledList(scheduleMstTable)) {
        running.push_back(row->stageMstId);
    }
    // Needed for the binary_search below. A stage with two running seasons appears twice, which
    // does no harm there.
    std::ranges::sort(running);
    std::vector<ClassData> list;
    list.reserve(musics.GetList().size());
    for (const auto& music : musics.GetList()) {
        ClassData entry;
        entry.StageID = music->Id();
        entry.Title = music->StageMst().stageName;
        const Missions::StageMissionCounts* offered = offeredBy.Find(entry.StageID);
        // The normal counts are filled even when nothing is cleared, so an untouched stage with 10
        // missions reads 0 of 10. A stage without offered counts gets a maximum of 0.
        entry.MissionNum = countOf(stageCleared, entry.StageID);
        entry.MissionMax = offered ? offered->stage : 0;
        // For extra and secret missions the maximum is filled only once something is cleared;
        // until then both numbers stay 0.
        if (const std::int32_t extra = countOf(extraCleared, entry.StageID); extra != 0) {
            entry.MissionExNum = extra;
            entry.MissionExMax = offered ? offered->extra : 0;
        }
        if (const std::int32_t secret = countOf(secretCleared, entry.StageID); secret != 0) {
            entry.MissionSecretNum = secret;
            entry.MissionSecretMax = SecretMissionMax;
        }
        entry.IsNow = std::ranges::binary_search(running, entry.StageID);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace Brevant::Scenes::Home
