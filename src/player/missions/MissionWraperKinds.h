/*
 * Adapts each master row type to the one interface of MissionWraper, so callers can treat the
 * missions alike. StageRowWraper carries what three row types have in common, and Music, Extra and
 * Secret add what differs. Construction copies the row; for kinds with a Read, parsing is a second
 * step that can fail, and until it has run the record reports no limitation. Values that a kind
 * has no column for are answered with a constant, mostly 0.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "player/missions/MissionWraper.h"

namespace Brevant::App::ClientData::Mission {

// The kinds of mission record, one per master row type, each keeping its row. The factories of
// MissionWraper build them.

// A kind over a stage's mission row (stage, extra or secret), whose columns share their names. It keeps
// the row's columns but its two JSON texts, which live on parsed.
template <class Row>
class StageRowWraper : public MissionWraper {
public:
    // The table name is held as a view, so its text must outlive the record; the kinds below pass
    // string literals.
    StageRowWraper(const Row& row, std::string_view table) : source(withoutTexts(row)), table_(table) {}

    // Reads the row's member limitation and goal; false when either text cannot be read.
    bool Read(const Row& row, SharedTexts* shared = nullptr) {
        // The texts come from the row argument because source was stored without them. Read
        // therefore has to be given the same row the record was built from, or the key in an error
        // report would name another row.
        const auto column = [this](std::string_view name, std::string_view error) {
            return Column{table_, source.PrimaryKey(), name, error};
        };
        // An unreadable limitation ends the reading here, so the goal is not tried and the row is
        // reported for its first bad text only.
        return readLimitation(row.limitationType, column("limitationType", "ParseError_Limitation"), shared) &&
               readActionTarget(row.actionTarget, column("actionTarget", "ParseError_ActionTarget"), shared);
    }

    std::int32_t PrimaryKey() const override { return source.PrimaryKey(); }
    std::int32_t StageId() const override { return source.stageId; }
    std::int32_t MissionId() const override { return source.missionId; }
    std::string Contents() const override { return source.contents; }
    // The cast checks nothing: a column value outside 0 to 2 gives a PeriodType that equals none
    // of the named ones.
    PeriodType PeriodCount() const override { return static_cast<PeriodType>(source.periodCount); }
    std::int32_t ItemMstId() const override { return source.itemMstId; }
    std::int32_t RewardNum() const override { return source.itemNum; }

protected:
    // Its limitationType and actionTarget are left at their defaults; use LimitationType() and
    // Target() instead of these two columns.
    Row source;

private:
    // Copies field by field through the row's field list, so a new column is carried over without
    // a change here. The two names must match that list exactly, since a renamed text column would
    // be copied along with the rest.
    static Row withoutTexts(const Row& row) {
        Row kept;
        Solvane::ForEachField<Row>([&](const auto& field) {
            if (field.name != "limitationType" && field.name != "actionTarget") {
                kept.*field.pointer = row.*field.pointer;
            }
        });
        return kept;
    }

    std::string_view table_;
};

class MissionWraper::Music : public StageRowWraper<Data::TypeMap::MasterData::MissionStageMst> {
public:
    explicit Music(const Data::TypeMap::MasterData::MissionStageMst& row)
        : StageRowWraper(row, "MissionStageMst") {}

    std::int32_t ReleaseUserLevel() const override { return source.releaseUserLevel; }
};

class MissionWraper::Extra : public StageRowWraper<Data::TypeMap::MasterData::MissionExtraMst> {
public:
    explicit Extra(const Data::TypeMap::MasterData::MissionExtraMst& row)
        : StageRowWraper(row, "MissionExtraMst") {}

    std::int32_t ReleaseUserLevel() const override { return source.releaseUserLevel; }
};

// Has no level of its own to report, so ReleaseUserLevel stays at the base's 0. The
// releaseSecretAction text does survive in source, which the later parse relies on.
class MissionWraper::Secret : public StageRowWraper<Data::TypeMap::MasterData::MissionSecretMst> {
public:
    explicit Secret(const Data::TypeMap::MasterData::MissionSecretMst& row)
        : StageRowWraper(row, "MissionSecretMst") {}

    // Read at the first call and kept; an empty or unreadable text gives none, asked again next time.
    const ReleaseAction* ReleaseRequirements() const override;

private:
    // Mutable so that the const getter can fill it on demand; the pointer that getter returns
    // points in here.
    mutable std::optional<ReleaseAction> releaseAction;
};

// Needs no Read, as its goal is fixed at construction from the rank and campaign passed in. If
// either changes, a new record has to be built.
class MissionWraper::Daily : public MissionWraper {
public:
    Daily(const Data::TypeMap::MasterData::MissionDailyMst& row, std::int32_t userRank,
          const DailyMissionCampaign* campaign);

    std::int32_t PrimaryKey() const override { return source.missionDailyMstId; }
    std::int32_t StageId() const override { return 0; }
    std::int32_t MissionId() const override { return source.missionId; }
    std::string Contents() const override { return source.contents; }
    PeriodType PeriodCount() const override { return static_cast<PeriodType>(source.periodCount); }
    std::int32_t ItemMstId() const override { return source.itemMstId; }
    std::int32_t RewardNum() const override { return source.itemNum; }

private:
    Data::TypeMap::MasterData::MissionDailyMst source;
};

// Has no reward and no mission number, and its period is Play whatever the row says. Tell these
// records apart by PrimaryKey, since MissionId is 0 for all of them.
class MissionWraper::Attack : public MissionWraper {
public:
    explicit Attack(const Data::TypeMap::MasterData::ScoreAttackCycleMst& row) : source(row) {}
    bool Read();

    std::int32_t PrimaryKey() const override { return source.scoreAttackCycleMstId; }
    std::int32_t StageId() const override { return source.stageId; }
    std::int32_t MissionId() const override { return 0; }
    std::string Contents() const override { return source.contents; }
    PeriodType PeriodCount() const override { return PeriodType::Play; }
    std::int32_t ItemMstId() const override { return 0; }
    std::int32_t RewardNum() const override { return 0; }

private:
    // Kept whole, JSON text included, because Read parses from this copy and not from a row passed
    // in.
    Data::TypeMap::MasterData::ScoreAttackCycleMst source;
};

// Belongs to no stage, so StageId is 0, and it reports no item reward. The period does come from
// the row, unlike that of Attack.
class MissionWraper::Tower : public MissionWraper {
public:
    explicit Tower(const Data::TypeMap::MasterData::EventMissionTowerMst& row) : source(row) {}
    bool Read();

    std::int32_t PrimaryKey() const override { return source.towerMissionMstId; }
    std::int32_t StageId() const override { return 0; }
    std::int32_t MissionId() const override { return source.missionId; }
    // The text is taken from the comment column here, where the other row kinds use contents.
    std::string Contents() const override { return source.comment; }
    PeriodType PeriodCount() const override { return static_cast<PeriodType>(source.periodCount); }
    std::int32_t ItemMstId() const override { return 0; }
    std::int32_t RewardNum() const override { return 0; }

private:
    Data::TypeMap::MasterData::EventMissionTowerMst source;
};

// The record of a mission whose row is missing: no goal and no limitation, so it counts as complete.
class MissionWraper::Nullable : public MissionWraper {
public:
    Nullable();

    std::int32_t PrimaryKey() const override { return 0; }
    std::int32_t StageId() const override { return 0; }
    std::int32_t MissionId() const override { return 0; }
    std::string Contents() const override { return {}; }
    PeriodType PeriodCount() const override { return PeriodType::Play; }
    std::int32_t ItemMstId() const override { return 0; }
    std::int32_t RewardNum() const override { return 0; }
};

}  // namespace Brevant::App::ClientData::Mission
