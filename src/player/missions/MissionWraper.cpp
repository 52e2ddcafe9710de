#include "player/missions/MissionWraper.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/TypeName.h"
#include "foundation/data/JsonUtilityEx.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/missions/MissionWraperKinds.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/master/queries/MissionDailyMstTableExtension.h"

namespace Brevant::App::ClientData::Mission {

using namespace Data::TypeMap::MasterData;

namespace {

template <class Kind, class Row>
MissionWraper::Record readKind(const Row* row) {
    if (!row) {
        return std::make_shared<MissionWraper::Nullable>();
    }
    auto record = std::make_shared<Kind>(*row);
    return record->Read() ? record : nullptr;
}

}  // namespace

std::shared_ptr<ItemMst> MissionWraper::Reward() const {
    if (!itemMst) {
        itemMst = ItemMasterTables::Current().items.GetSingleData(ItemMstId());
    }
    return itemMst;
}

void MissionWraper::Dump() const {
    for (const std::string& line : DumpLines()) {
        Debug::Log(line);
    }
}

std::vector<std::string> MissionWraper::DumpLines() const {
    const std::string full = Engine::TypeName(typeid(*this));
    const std::size_t scope = full.rfind("::");
    const std::string kind = scope == std::string::npos ? full : full.substr(scope + 2);
    return {std::string(40, '-'),
            kind + ":id:" + std::to_string(PrimaryKey()) +
                ", target:" + std::string(ActionTarget::TypeName(Target().ToType())) +
                ", value:" + std::to_string(Target().GetMax()),
            kind + ":" + Limitation::Rule::TypeName(limitationType.ToType())};
}

MissionWraper::Record MissionWraper::FromMst(const MissionStageMst* row) {
    return readKind<Music>(row);
}

MissionWraper::Record MissionWraper::FromExtraMst(const MissionExtraMst* row) {
    return readKind<Extra>(row);
}

MissionWraper::Record MissionWraper::SecretFromData(const MissionSecretMst* row) {
    return readKind<Secret>(row);
}

MissionWraper::Record MissionWraper::FromData(std::int32_t missionId, std::int32_t userRank,
                                              const DailyMissionCampaign* campaign) {
    const auto row = MissionDailyMstTableExtension::GetByMissionId(
        MissionMasterTables::Current().dailyMissions, missionId);
    if (!row) {
        return std::make_shared<Nullable>();
    }
    return std::make_shared<Daily>(*row, userRank, campaign);
}

MissionWraper::Record MissionWraper::FromScoreAttackCycleMst(const ScoreAttackCycleMst* row) {
    return readKind<Attack>(row);
}

MissionWraper::Record MissionWraper::FromEventMissionTowerMst(const EventMissionTowerMst* row) {
    return readKind<Tower>(row);
}

bool MissionWraper::readLimitation(std::string_view text, const Column& column) {
    if (text.empty()) {
        return true;
    }
    auto parsed = parse<Limitation>(text, column);
    if (parsed) {
        limitationType = std::move(*parsed);
        teamRule = MissionTeamRule(limitationType);
    }
    return parsed.has_value();
}

bool MissionWraper::readActionTarget(std::string_view text, const Column& column) {
    if (text.empty()) {
        return true;
    }
    auto parsed = parse<ActionTarget>(text, column);
    if (parsed) {
        actionTarget = std::move(*parsed);
    }
    return parsed.has_value();
}

// A text that is no JSON also reaches a developer through the reader's notice; a value of the wrong type
// or width spoils the row just the same, so every reading error ends in nothing and one error line.
template <class T>
std::optional<T> MissionWraper::parse(std::string_view text, const Column& column) {
    const auto message = [&column](const std::invalid_argument& error) {
        return Localizer::LocalizeUtil::GetString(column.errorLabel, column.table, column.key, error.what());
    };
    try {
        return Extensions::JsonUtilityEx::FromJson<T>(text, message);
    } catch (const std::exception& error) {
        Debug::LogError(std::string(column.table) + " " + std::to_string(column.key) + " " +
                        std::string(column.name) + ": " + error.what());
        return std::nullopt;
    }
}

template std::optional<MissionWraper::ReleaseAction> MissionWraper::parse(std::string_view, const Column&);

}  // namespace Brevant::App::ClientData::Mission
