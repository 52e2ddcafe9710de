#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/JsonUtilityEx.h"
#include "foundation/records/MsgPackSerializer.h"
#include "player/skills/SupportSkill.h"
#include "storage/master/CardMasters.h"
#include "storage/master/MemberMasters.h"
#include "storage/records/RecordTable.h"

namespace SkillTests {

// The rows of one table of the sample master data the content build made, as the download carries it.
template <class Row>
std::vector<Row> BuiltRows() {
    const std::filesystem::path path = std::filesystem::path(BREVANT_CONTENT_DIR) / "master" /
                                       (Brevant::Data::RecordTable<Row>::Name() + ".msgpack");
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return Solvane::Http::MsgPackSerializer::Unpack<std::vector<Row>>(std::span(bytes));
}

// The first level-1 row of a table whose `type` column is the kind; a default row when none is.
template <class Row, class Level>
Row FirstOfKind(int32_t kind, Level Row::*level) {
    const std::vector<Row> rows = BuiltRows<Row>();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const Row& row) { return row.type == kind && row.*level == 1; });
    EXPECT_NE(found, rows.end()) << "no sample row of kind " << kind;
    return found == rows.end() ? Row{} : *found;
}

using SupportMotion = Brevant::App::ClientData::SupportSkill::SupportMotion;

// A support skill row's motion record; the conversion kind's record carries its attribute.
inline std::shared_ptr<SupportMotion> MotionOf(
    const Brevant::Data::TypeMap::MasterData::SkillPassiveMst& row) {
    using Brevant::App::ClientData::SupportSkill;
    using Brevant::Extensions::JsonUtilityEx;
    if (static_cast<SupportSkill::EffectType>(row.type) == SupportSkill::EffectType::Metamorphose) {
        return std::make_shared<SupportMotion::ChangeType>(
            JsonUtilityEx::FromJson<SupportMotion::ChangeType>(row.motionData));
    }
    return std::make_shared<SupportMotion>(JsonUtilityEx::FromJson<SupportMotion>(row.motionData));
}

// The sample support skill of the effect type, at level 1.
inline std::shared_ptr<SupportMotion> SampleMotion(int32_t type) {
    return MotionOf(FirstOfKind(type, &Brevant::Data::TypeMap::MasterData::SkillPassiveMst::level));
}

// The member's sample support skill at level 1: its effect type and motion.
inline std::pair<Brevant::App::ClientData::SupportSkill::EffectType, std::shared_ptr<SupportMotion>>
MemberSample(int32_t memberId) {
    using Row = Brevant::Data::TypeMap::MasterData::SkillPassiveMst;
    const std::vector<Row> rows = BuiltRows<Row>();
    const auto found = std::find_if(rows.begin(), rows.end(), [memberId](const Row& row) {
        return row.memberMstId == memberId && row.level == 1;
    });
    EXPECT_NE(found, rows.end()) << "no sample support skill for " << memberId;
    const Row row = found == rows.end() ? Row{} : *found;
    return {static_cast<Brevant::App::ClientData::SupportSkill::EffectType>(row.type), MotionOf(row)};
}

}  // namespace SkillTests
