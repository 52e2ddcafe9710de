// Decoding the owned-card list, which the loading chain and the present box read whole, against
// msgpack-cxx unpacking the same bytes into its object tree in the same run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "foundation/records/MsgPackSerializer.h"
#include "services/card/CardMessages.h"
#include "support/DecodeBaseline.h"

namespace {

using Brevant::Data::Record::Card::CardDataRecord;
using Brevant::Data::TypeMap::Card::UserCardDataRes;
using Solvane::Http::MsgPackSerializer;

// 2,000 owned cards.
const std::vector<std::uint8_t>& cardListBytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        UserCardDataRes answer;
        for (std::int32_t id = 1; id <= 2000; ++id) {
            CardDataRecord card;
            card.userCardId = id;
            card.cardMstId = 300'000 + id % 250;
            card.score = 1000 + id;
            card.level = id % 60;
            card.experience = id * 7;
            card.passiveSkillLevel = id % 5;
            card.specialSkillLevel = id % 4;
            card.skillExperience = id % 100;
            answer.cardDataList.push_back(card);
        }
        return MsgPackSerializer::Pack(answer);
    }();
    return bytes;
}

void BM_CardListDecode(benchmark::State& state) {
    BenchSupport::MeasureDecode<UserCardDataRes>(state, cardListBytes());
}
BENCHMARK(BM_CardListDecode);

// Baseline: the bare unpack of the same bytes.
void BM_MsgpackCxxUnpackBaseline(benchmark::State& state) {
    BenchSupport::MeasureUnpackBaseline(state, cardListBytes());
}
BENCHMARK(BM_MsgpackCxxUnpackBaseline);

}  // namespace

BENCHMARK_MAIN();
