/*
 * Keeps the focus as an index into the mission list and serves the other missions by their
 * distance from it. SetData compares the copy left by CacheMission with the fresh list, so the
 * copy has to be taken before the play and the list set after it. Next, Previous and GetData then
 * work from ReferenceIndex.
 */
#include "scenes/pregame/field/MissionFieldLogic.h"

#include <algorithm>
#include <utility>

#include "engine/core/Session.h"

namespace Brevant::App::PreGame {
namespace {

struct FieldLastCache {
    std::shared_ptr<MissionFieldLogic::MissionBase> mission;
};

}  // namespace

std::shared_ptr<MissionFieldLogic::MissionBase>& MissionFieldLogic::lastCache() {
    return Engine::Session::Current().Get<FieldLastCache>().mission;
}

void MissionFieldLogic::CacheMission(const std::shared_ptr<MissionBase>& mission) {
    if (mission) {
        lastCache() = mission->Clone();
    }
}

void MissionFieldLogic::SetData(MissionList missions, bool isAreaComplete) {
    data = std::move(missions);
    const auto firstOpen =
        std::find_if(data.begin(), data.end(), [](const auto& mission) { return !mission->IsComplete(); });
    // With the first three of five missions complete the focus starts at 3; with all five complete
    // it rests on the last, 4. An empty list gives -1, for which GetData returns null.
    ReferenceIndex = firstOpen == data.end() ? DataCount() - 1
                                             : static_cast<std::int32_t>(firstOpen - data.begin());
    auto& cache = lastCache();
    if (!cache) {
        return;
    }
    const auto played = std::find_if(data.begin(), data.end(), [&cache](const auto& mission) {
        return mission->Category() == cache->Category() && mission->MstId() == cache->MstId();
    });
    if (played == data.end()) {
        return;
    }
    if ((*played)->IsComplete() && !cache->IsComplete()) {
        IsCleared = true;
        ReferenceIndex = static_cast<std::int32_t>(played - data.begin());
        // Dropped once the clear is told, so the next SetData does not find the same one again.
        cache.reset();
    }
    IsAreaComplete = isAreaComplete;
}

bool MissionFieldLogic::Next() {
    if (data.empty() || ReferenceIndex >= DataCount() - 1) {
        return false;
    }
    ++ReferenceIndex;
    return true;
}

bool MissionFieldLogic::Previous() {
    if (data.empty() || ReferenceIndex <= 0) {
        return false;
    }
    --ReferenceIndex;
    return true;
}

std::shared_ptr<MissionFieldLogic::MissionBase> MissionFieldLogic::GetData(std::int32_t distance) const {
    // Widened to 64 bits so that a large distance cannot overflow the sum.
    const std::int64_t position = static_cast<std::int64_t>(ReferenceIndex) + distance;
    if (position < 0 || position >= DataCount()) {
        return nullptr;
    }
    return data[static_cast<std::size_t>(position)];
}

void MissionFieldLogic::DataSetLoop(const LoopFunc& func) const {
    // Past either end func gets null, and only its refusal stops a loop, so it has to return false
    // there.
    for (std::int32_t point = 0; func(point, GetData(point)); ++point) {
    }
    for (std::int32_t point = -1; func(point, GetData(point)); --point) {
    }
}

}  // namespace Brevant::App::PreGame
