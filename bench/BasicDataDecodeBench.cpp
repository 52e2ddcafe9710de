// Decoding the answer after login, the largest the client reads every session, against msgpack-cxx
// unpacking the same bytes into its object tree in the same run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "foundation/records/MsgPackSerializer.h"
#include "services/basic/BasicDataMessages.h"
#include "support/DecodeBaseline.h"

namespace {

using Brevant::Data::TypeMap::Basic::GetBasicDataFirstRes;
using Brevant::Data::TypeMap::Basic::StageMissionRecord;
using Brevant::Data::TypeMap::Basic::First::UserItemRecord;
using Solvane::Http::MsgPackSerializer;

// 200 items and 1,500 stage missions.
const std::vector<std::uint8_t>& firstAnswerBytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        GetBasicDataFirstRes answer;
        auto& first = answer.getBasicDataFirst;
        auto& basic = first.basicData.emplace();
        auto& missions = first.userMission.emplace();
        basic.userName = "player";
        basic.gold = 123'456'789;
        for (std::int32_t id = 1; id <= 200; ++id) {
            UserItemRecord item;
            item.itemId = id;
            item.itemCategory = id % 7;
            item.itemNum = id * 3;
            basic.userItem.push_back(item);
        }
        for (std::int32_t n = 0; n < 1500; ++n) {
            missions.stage.push_back(StageMissionRecord{
                .stageId = n / 3 + 1, .missionId = n % 3 + 1, .actionData = "12/30", .isClear = n % 2});
        }
        return MsgPackSerializer::Pack(answer);
    }();
    return bytes;
}

void BM_FirstBasicDataDecode(benchmark::State& state) {
    BenchSupport::MeasureDecode<GetBasicDataFirstRes>(state, firstAnswerBytes());
}
BENCHMARK(BM_FirstBasicDataDecode);

// Baseline: the bare unpack of the same bytes.
void BM_MsgpackCxxUnpackBaseline(benchmark::State& state) {
    BenchSupport::MeasureUnpackBaseline(state, firstAnswerBytes());
}
BENCHMARK(BM_MsgpackCxxUnpackBaseline);

}  // namespace

BENCHMARK_MAIN();
