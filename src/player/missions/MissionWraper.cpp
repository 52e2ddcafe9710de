/*
 * Makes mission records from master rows and reads the JSON texts those rows carry. The factories
 * hand a row to its kind, whose Read step can fill the limitation and the goal through
 * readLimitation and readActionTarget. Those two go through readShared, so rows with the same text
 * can share one parsed object during a pass, and through parse, which turns a reading error into a
 * log line and an empty result. A missing row and an unreadable one end differently: the first
 * gives a Nullable record, the second a null pointer.
 */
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
MissionWraper::Record readKind(const Row* row, MissionWraper::SharedTexts* shared = nullptr) {
    if (!row) {
        return std::make_shared<MissionWraper::Nullable>();
    }
    auto record = std::make_shared<Kind>(*row);
    bool read = false;
    // Chosen at compile time: a kind whose Read accepts the row and the shared texts gets both,
    // any other reads from what its constructor took.
    if constexpr (requires { record->Read(*row, shared); }) {
        read = record->Read(*row, shared);
    } else {
        read = record->Read();
    }
    // The half-read record is dropped here, so callers of the factories that use this must be
    // ready for null.
    return read ? record : nullptr;
}

}  // namespace

const MissionWraper::Rules& MissionWraper::noRules() {
    // One object for the whole run, so the returned reference stays valid and records without a
    // limitation need no copy of their own.
    static const Rules none;
    return none;
}

const MissionWraper::ActionTarget& MissionWraper::noTarget() {
    static const ActionTarget none;
    return none;
}

std::shared_ptr<ItemMst> MissionWraper::Reward() const {
    // Looked up at first use and then kept. An item the table lacks leaves the pointer null, so
    // the next call searches again.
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
    // Only the part after the last "::" is wanted: "Mission::Daily" becomes "Daily", and a name
    // without a scope is used whole.
    const std::string kind = scope == std::string::npos ? full : full.substr(scope + 2);
    return {std::string(40, '-'),
            kind + ":id:" + std::to_string(PrimaryKey()) +
                ", target:" + std::string(ActionTarget::TypeName(Target().ToType())) +
                ", value:" + std::to_string(Target().GetMax()),
            kind + ":" + Limitation::Rule::TypeName(LimitationType().ToType())};
}

MissionWraper::Record MissionWraper::FromMst(const MissionStageMst* row, SharedTexts* shared) {
    return readKind<Music>(row, shared);
}

MissionWraper::Record MissionWraper::FromExtraMst(const MissionExtraMst* row, SharedTexts* shared) {
    return readKind<Extra>(row, shared);
}

MissionWraper::Record MissionWraper::SecretFromData(const MissionSecretMst* row) {
    // No shared texts are passed, so each of these rows parses its own.
    return readKind<Secret>(row);
}

MissionWraper::Record MissionWraper::FromData(std::int32_t missionId, std::int32_t userRank,
                                              const DailyMissionCampaign* campaign) {
    const auto row = MissionDailyMstTableExtension::GetByMissionId(
        MissionMasterTables::Current().dailyMissions, missionId);
    if (!row) {
        return std::make_shared<Nullable>();
    }
    // There is no Read step on this path, so the result is a Daily or a Nullable record and not
    // null.
    return std::make_shared<Daily>(*row, userRank, campaign);
}

MissionWraper::Record MissionWraper::FromScoreAttackCycleMst(const ScoreAttackCycleMst* row) {
    return readKind<Attack>(row);
}

MissionWraper::Record MissionWraper::FromEventMissionTowerMst(const EventMissionTowerMst* row) {
    return readKind<Tower>(row);
}

template <>
MissionWraper::SharedTexts::ByText<MissionWraper::Rules>& MissionWraper::SharedTexts::of<MissionWraper::Rules>() {
    return rules;
}

template <>
MissionWraper::SharedTexts::ByText<MissionWraper::ActionTarget>&
MissionWraper::SharedTexts::of<MissionWraper::ActionTarget>() {
    return targets;
}

// The part of that text: the pass's earlier parse of it, or a fresh one kept for the rest of the pass;
// nothing when the text does not read.
template <class Part, class Read>
std::shared_ptr<const Part> MissionWraper::readShared(std::string_view text, SharedTexts* shared, Read&& read) {
    if (shared) {
        // The parts are kept apart by type, so the same text read as a limitation and as a goal
        // does not collide.
        const auto& known = shared->of<Part>();
        if (const auto found = known.find(text); found != known.end()) {
            return found->second;
        }
    }
    std::shared_ptr<const Part> part = read();
    // A text that failed is not kept. The next row with it parses again, and its error line then
    // names that row.
    if (shared && part) {
        shared->of<Part>().emplace(std::string(text), part);
    }
    return part;
}

bool MissionWraper::readLimitation(std::string_view text, const Column& column, SharedTexts* shared) {
    // An empty column is a valid row without a limitation, so it counts as read and no Rules
    // object is made.
    if (text.empty()) {
        return true;
    }
    limitationType = readShared<Rules>(text, shared, [&]() -> std::shared_ptr<const Rules> {
        auto parsed = parse<Limitation>(text, column);
        if (!parsed) {
            return nullptr;
        }
        // The flat team rule has to be built before the next line moves the limitation away. Both
        // go into one object, so rows that share the text share the laid-out rule as well.
        MissionTeamRule teamRule(*parsed);
        return std::make_shared<const Rules>(Rules{std::move(*parsed), std::move(teamRule)});
    });
    return limitationType != nullptr;
}

bool MissionWraper::readActionTarget(std::string_view text, const Column& column, SharedTexts* shared) {
    if (text.empty()) {
        return true;
    }
    actionTarget = readShared<ActionTarget>(text, shared, [&]() -> std::shared_ptr<const ActionTarget> {
        auto parsed = parse<ActionTarget::Text>(text, column);
        // The text is read in its plain form first and then converted, which drops a limitation
        // that holds no entry.
        return parsed ? std::make_shared<const ActionTarget>(std::move(*parsed)) : nullptr;
    });
    return actionTarget != nullptr;
}

// A text that is no JSON also reaches a developer through the reader's notice; a value of the wrong type
// or width spoils the row just the same, so every reading error ends in nothing and one error line.
template <class T>
std::optional<T> MissionWraper::parse(std::string_view text, const Column& column) {
    // Called only when the reader reports an invalid argument, so the catalog is not asked for a
    // text that reads well.
    const auto message = [&column](const std::invalid_argument& error) {
        return Localizer::LocalizeUtil::GetString(column.errorLabel, column.table, column.key, error.what());
    };
    try {
        return Extensions::JsonUtilityEx::FromJson<T>(text, message);
    } catch (const std::exception& error) {
        // Table, key and column name together lead back to the one cell that has to be corrected.
        Debug::LogError(std::string(column.table) + " " + std::to_string(column.key) + " " +
                        std::string(column.name) + ": " + error.what());
        return std::nullopt;
    }
}

// The body of parse is visible only in this source file. Release actions are not parsed here, so
// this line creates that version for callers elsewhere to link against; another such type needs
// its own line.
template std::optional<MissionWraper::ReleaseAction> MissionWraper::parse(std::string_view, const Column&);

}  // namespace Brevant::App::ClientData::Mission
