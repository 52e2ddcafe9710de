/*
 * Times two operations of stage missions, each beside a baseline cut down to its core work:
 * checking a team against a mission's limitations, and reading progress out of an action text. The
 * real check takes the sample records and teams as they are, while its baseline takes them as
 * plain integer tables, made by flat and flatRules before timing starts. Both validation loops
 * walk the same pairs in the same order, so their times can be compared. The two reading loops
 * likewise share their texts, the baseline getting only the digit runs.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Session.h"
#include "player/missions/MissionWraperExtension.h"
#include "player/missions/MusicMission.h"
#include "support/AllocationReport.h"

namespace {

using namespace Brevant::App::ClientData::Mission;
using Brevant::Data::TypeMap::MasterData::MissionStageMst;

// Checks in one timed iteration, so a reported time covers 1,000 of them. Eight limitations and
// eight teams make 64 pairs: 15 full rounds, then 40 checks with the first five teams.
constexpr int kChecks = 1000;

const std::vector<std::string> kLimitations{
    R"({"All":{"Group":[1,2]}})",
    R"({"Leader":{"Personal":[3,4,5]}})",
    R"({"Support":{"Unit":[31,32],"Costume":[7]}})",
    R"({"Target":{"Personal":[9]}})",
    R"({"All":{"Class":[41,42,43]},"Leader":{"Personal":[1]}})",
    R"({"Leader":{"Group":[1]},"Support":{"Group":[2]},"Target":{"Costume":[8]}})",
    R"({"All":{"Group":[1],"Unit":[31,32,33]}})",
    R"({"Target":{"ActiveSkill":[4],"PassiveSkill":[70]}})",
};

// Remainders spread the values so that they fall both inside and outside the lists of
// kLimitations. member(10) gets group 1, unit 32, class 40, active skill 4, passive skill 70 and
// costume 7.
MissionMember member(std::int32_t personal) {
    MissionMember values;
    values.personalMstId = personal;
    values.groupId = 1 + personal % 2;
    values.unitId = 30 + personal % 4;
    values.classId = 40 + personal % 5;
    values.activeSkillType = personal % 6;
    values.passiveSkillId = 68 + personal % 4;
    values.costumeMstId = 6 + personal % 3;
    return values;
}

std::vector<MissionTeam> sampleTeams() {
    std::vector<MissionTeam> teams;
    for (std::int32_t first = 1; first <= 8; ++first) {
        // Three consecutive numbers, except that a first number divisible by 3 returns in the
        // third place: 4 gives 4, 5, 6, but 3 gives 3, 4, 3. The repeats exercise the test for
        // distinct personalMstId values.
        teams.push_back({member(first), member(first + 1), member(first % 3 == 0 ? first : first + 2)});
    }
    return teams;
}

std::vector<MissionWraper::Record> sampleRecords() {
    std::vector<MissionWraper::Record> records;
    for (const std::string& limitation : kLimitations) {
        MissionStageMst row;
        row.limitationType = limitation;
        row.actionTarget = R"({"value":{"score":10}})";
        records.push_back(MissionWraper::FromMst(&row));
    }
    return records;
}

void BM_IsValidate(benchmark::State& state) {
    Engine::Session session;
    const auto records = sampleRecords();
    const auto teams = sampleTeams();
    // Made after the samples and just before the loop, to keep the setup apart from what is
    // measured.
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        int valid = 0;
        for (int i = 0; i < kChecks; ++i) {
            // The 8 matches the size of kLimitations: a team stays while the records go round
            // once, so i = 9 pairs record 1 with team 1. The baseline must use the same two index
            // expressions.
            valid += MissionWraperExtension::IsValidate(*records[i % records.size()],
                                                        teams[(i / 8) % teams.size()]);
        }
        benchmark::DoNotOptimize(valid);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_IsValidate)->Unit(benchmark::kMicrosecond);

// The baseline: the same rule walk over a table made beforehand, each member a row of seven values and
// each limitation its rules' lists flattened, so that nothing but the comparisons remains.
struct FlatRule {
    std::int32_t order = 0;
    // Each pair holds an index into FlatMember and the values accepted there.
    std::vector<std::pair<int, std::vector<std::int32_t>>> lists;
};

using FlatMember = std::array<std::int32_t, 7>;
using FlatTeam = std::array<FlatMember, 3>;

// The positions must follow the order of types in flatRules, whose counter becomes the index.
// flatValidate also reads personalMstId directly at index 3.
FlatMember flat(const MissionMember& m) {
    return {m.groupId,         m.unitId,         m.classId,     m.personalMstId,
            m.activeSkillType, m.passiveSkillId, m.costumeMstId};
}

std::vector<FlatRule> flatRules(const MissionWraper& record) {
    using Order = MissionLimitation::Order;
    using Type = MissionLimitation::Rule::Type;
    std::vector<FlatRule> rules;
    for (Order order : {Order::All, Order::Leader, Order::Support, Order::Target}) {
        const auto& rule = *record.LimitationType()[order];
        FlatRule flatRule{static_cast<std::int32_t>(order), {}};
        int kind = 0;
        for (Type type : {Type::Group, Type::Unit, Type::Class, Type::Personal, Type::ActiveSkill,
                          Type::PassiveSkill, Type::Costume}) {
            // An empty list must be left out, since passes would find no match in it and turn
            // every member down.
            if (const auto& list = *rule[type]; list && !list->empty()) {
                flatRule.lists.emplace_back(kind, *list);
            }
            // Counts skipped types too, so that kind stays the member's index.
            ++kind;
        }
        // An order without lists leaves no rule, so the distinctness test in case 1 runs only when
        // that order has a list.
        if (!flatRule.lists.empty()) {
            rules.push_back(std::move(flatRule));
        }
    }
    return rules;
}

// One value per list is enough, but every list must match on this same member. For active skill 4
// with passive skill 70, member(10) passes, while member(4) has passive skill 68 and fails.
bool passes(const FlatRule& rule, const FlatMember& member) {
    for (const auto& [kind, values] : rule.lists) {
        bool any = false;
        for (std::int32_t value : values) {
            any = any || value == member[static_cast<std::size_t>(kind)];
        }
        if (!any) {
            return false;
        }
    }
    return true;
}

// All rules must hold, and the first unmet one ends the walk; no rules at all means valid.
bool flatValidate(const std::vector<FlatRule>& rules, const FlatTeam& team) {
    for (const FlatRule& rule : rules) {
        bool met = true;
        switch (rule.order) {
            case 1:
                for (std::size_t i = 0; i < 3 && met; ++i) {
                    // Comparing with earlier members only covers each pair once. Team 3, 4, 3
                    // fails at i = 2, j = 0 at the latest.
                    for (std::size_t j = 0; j < i; ++j) {
                        met = met && team[j][3] != team[i][3];
                    }
                    met = met && passes(rule, team[i]);
                }
                break;
            case 2:
                met = passes(rule, team[0]);
                break;
            case 4:
                met = passes(rule, team[1]) || passes(rule, team[2]);
                break;
            default:
                met = passes(rule, team[0]) || passes(rule, team[1]) || passes(rule, team[2]);
                break;
        }
        if (!met) {
            return false;
        }
    }
    return true;
}

void BM_SameComparisonsOverAPrecomputedTable(benchmark::State& state) {
    Engine::Session session;
    std::vector<std::vector<FlatRule>> rules;
    for (const auto& record : sampleRecords()) {
        // Pushed even when empty, so that an index here means the same limitation as in
        // BM_IsValidate.
        rules.push_back(flatRules(*record));
    }
    std::vector<FlatTeam> teams;
    for (const MissionTeam& team : sampleTeams()) {
        teams.push_back({flat(team[0]), flat(team[1]), flat(team[2])});
    }
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        int valid = 0;
        for (int i = 0; i < kChecks; ++i) {
            valid += flatValidate(rules[i % rules.size()], teams[(i / 8) % teams.size()]);
        }
        benchmark::DoNotOptimize(valid);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_SameComparisonsOverAPrecomputedTable)->Unit(benchmark::kMicrosecond);

// Each first digit run has 20 digits and exceeds the largest std::int64_t, 9223372036854775807.
const std::array<std::string_view, 4> kActionTexts{
    "progress 12345678901234567890 of the goal",
    "98765432109876543210",
    "cleared:11112222333344445555 times, 7 left",
    "total=55555555555555555555",
};

void BM_SetProgressFromAction(benchmark::State& state) {
    Engine::Session session;
    MissionStageMst row;
    row.actionTarget = R"({"value":{"score":9000000000000000000}})";
    const auto mission = MusicMission::FromMst(row);
    TestSupport::AllocationMeter meter;
    std::size_t i = 0;
    for (auto _ : state) {
        mission->SetProgressFromAction(kActionTexts[i++ % kActionTexts.size()]);
        benchmark::DoNotOptimize(mission->ProgressCurrent());
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_SetProgressFromAction);

// The baseline: reading the digit run alone, found beforehand.
void BM_FromCharsOnTheExtractedRun(benchmark::State& state) {
    // Views into the string literals, so nothing is copied and they stay valid throughout.
    std::array<std::string_view, 4> runs{};
    for (std::size_t i = 0; i < kActionTexts.size(); ++i) {
        const std::string_view text = kActionTexts[i];
        const std::size_t begin = text.find_first_of("0123456789");
        // Finds npos when the digits reach the end of the text, as in the second and fourth. The
        // third yields only its long run, not the later 7.
        const std::size_t end = text.find_first_not_of("0123456789", begin);
        runs[i] = text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string_view run = runs[i++ % runs.size()];
        // Stays 0 for these runs: std::from_chars reads all the digits, reports
        // result_out_of_range and leaves the value untouched.
        std::int64_t value = 0;
        const auto result = std::from_chars(run.data(), run.data() + run.size(), value);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FromCharsOnTheExtractedRun);

}  // namespace

BENCHMARK_MAIN();
