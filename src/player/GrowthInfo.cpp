/*
 * Works out growth on demand from the member master tables. GrowthState decides first, and Ratio,
 * GetBreakLimitCost and GetMessage build on its answer. The cap and the next level's experience
 * are looked up once and kept; Level and Exp are const, so a member that gains either needs a new
 * object.
 */
#include "player/GrowthInfo.h"

#include <algorithm>
#include <cmath>

#include "foundation/extensions/IntExtension.h"
#include "foundation/text/T.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/MemberExperienceMstTableExtension.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::MemberExperienceMst;
using Data::TypeMap::MasterData::MemberExperienceMstTableExtension;
using Data::TypeMap::MasterData::MemberMasterTables;

GrowthInfo::State GrowthInfo::GrowthState() {
    // Tested first, so the highest level never reports Limit, even when it is also the cap.
    if (Level == MaxLevel()) {
        return State::Max;
    }
    return Level == LimitLevel() && Exp >= NextExp() ? State::Limit : State::None;
}

std::int32_t GrowthInfo::LimitLevel() {
    if (limitLevel < 0) {
        const MemberMasterTables& tables = MemberMasterTables::Current();
        limitLevel =
            MemberExperienceMstTableExtension::GetLimitLevel(tables.experiences, tables.configs, Level);
    }
    return limitLevel;
}

std::int32_t GrowthInfo::NextExp() {
    // Negative means not looked up yet; the 0 stored for a missing row counts as known, so the
    // search is not repeated.
    if (nextExp < 0) {
        const auto next =
            MemberExperienceMstTableExtension::GetNextRank(MemberMasterTables::Current().experiences, Level);
        nextExp = next ? next->experience : 0;
    }
    return nextExp;
}

float GrowthInfo::Ratio() {
    if (GrowthState() != State::None) {
        return 1.0f;
    }
    const std::int32_t next = NextExp();
    return next == 0 ? 0.0f : static_cast<float>(Exp) / static_cast<float>(next);
}

std::int32_t GrowthInfo::Percent() {
    // Rounded up, so the smallest progress shows: 1 of 300 gives 1, and 299 of 300 already gives
    // 100. The clamp holds experience beyond the next level's need at 100.
    const float percent = std::ceil(Ratio() * 100.0f);
    return static_cast<std::int32_t>(std::clamp(percent, 0.0f, 100.0f));
}

std::int32_t GrowthInfo::MaxLevel() {
    return MemberExperienceMstTableExtension::GetMaxLevel(MemberMasterTables::Current().configs);
}

std::uint64_t GrowthInfo::GetBreakLimitCost() {
    if (GrowthState() == State::Max) {
        return 0;
    }
    const std::int32_t cap = LimitLevel();
    // The price sits on the row of the cap's level, not the member's: level 12 with cap 20 gets
    // the gold of level 20.
    const auto row = MemberMasterTables::Current().experiences.GetSingleData(
        [cap](const MemberExperienceMst& candidate) { return candidate.level == cap; });
    return row ? static_cast<std::uint64_t>(row->gold) : 0;
}

std::string GrowthInfo::GetMessage() {
    const char* label = "UnitEdit_0029";
    switch (GrowthState()) {
        case State::Limit:
            label = "UnitEdit_0031";
            break;
        case State::Max:
            label = "UnitEdit_0030";
            break;
        case State::None:
            break;
    }
    return Solvane::Localize::T::Get()->GetString(
        label, Extensions::IntExtension::ToCammaSeparated(NextExp() - Exp));
}

}  // namespace Brevant::App::ClientData
