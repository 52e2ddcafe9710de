/*
 * Supplies the parts of the mission records that need master tables, parsing or the log. Daily
 * works out its goal in its constructor, while Attack and Tower parse their limitation in a
 * separate Read that can report failure. Secret puts off its release text until somebody asks for
 * it.
 */
#include "player/missions/MissionWraperKinds.h"

#include <cstddef>
#include <string>

#include "foundation/log/Debug.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/master/queries/MissionDailyStandardValueMstTableExtension.h"

namespace Brevant::App::ClientData::Mission {

using namespace Data::TypeMap::MasterData;

namespace {

// The standard value of one counter at a star count; a change campaign picks, by its value, another of
// the rows whose star range holds the star.
std::int64_t dailyStandard(std::string_view key, std::int32_t star,
                           const MissionWraper::DailyMissionCampaign* campaign) {
    const auto& table = MissionMasterTables::Current().dailyStandardValues;
    const auto standard = MissionDailyStandardValueMstTableExtension::GetByUserStar(table, star);
    std::int64_t value = MissionDailyStandardValueMstTableExtension::GetValue(standard.get(), key);
    if (campaign && campaign->type == static_cast<std::int32_t>(
                                          MissionWraper::DailyMissionCampaign::CampaignType::Change)) {
        const auto band = table.GetData([star](const MissionDailyStandardValueMst& row) {
            return row.starMin <= star && star <= row.starMax;
        });
        // A campaign value of 1 takes the second row of the band. A value below 0 or past the
        // band's end keeps the standard value; the sign is tested first because the cast would
        // turn -1 into a huge index.
        if (campaign->value >= 0 && static_cast<std::size_t>(campaign->value) < band.size()) {
            value = MissionDailyStandardValueMstTableExtension::GetValue(
                band[static_cast<std::size_t>(campaign->value)], key);
        }
    }
    return value;
}

}  // namespace

const MissionWraper::ReleaseAction* MissionWraper::Secret::ReleaseRequirements() const {
    // A parsed value is never replaced, so the returned pointer stays good for as long as the
    // record lives.
    if (!releaseAction && !source.releaseSecretAction.empty()) {
        releaseAction = parse<ReleaseAction>(source.releaseSecretAction,
                                             Column{"MissionSecretMst", source.missionSecretMstId,
                                                    "releaseSecretAction", "ParseError_ReleaseSecretAction"});
    }
    return releaseAction ? &*releaseAction : nullptr;
}

MissionWraper::Daily::Daily(const MissionDailyMst& row, std::int32_t userRank,
                            const DailyMissionCampaign* campaign)
    : source(row) {
    // The daily row names one counter, not a JSON text; a name no plain counter has leaves no goal.
    ActionTarget target;
    // When Set refuses the name, actionTarget stays null and Target() answers with the shared
    // empty goal.
    if (target.value.Set(source.actionTarget, dailyStandard(source.actionTarget, userRank, campaign))) {
        actionTarget = std::make_shared<const ActionTarget>(target);
    }
}

// Reads the limitation alone and sets no goal. The key and the names in Column are there to
// identify the row when its text cannot be read.
bool MissionWraper::Attack::Read() {
    return readLimitation(source.limitationType, Column{"ScoreAttackCycleMst", source.scoreAttackCycleMstId,
                                                        "limitationType", "ParseError_Limitation"});
}

bool MissionWraper::Tower::Read() {
    return readLimitation(source.limitationType, Column{"EventMissionTowerMst", source.towerMissionMstId,
                                                        "limitationType", "ParseError_Limitation"});
}

MissionWraper::Nullable::Nullable() {
    Debug::LogWarning("[MissionWraper.Nullable] data is null...");
}

}  // namespace Brevant::App::ClientData::Mission
