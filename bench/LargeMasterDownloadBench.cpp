// Decoding the large sample master tables the download carries, each file into its row class: the card
// table of more than 10,000 rows and the 20,000 stage missions, each beside msgpack-cxx unpacking the
// same bytes into its object tree in the same run. The ratio is what filling the rows costs on top.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/records/MsgPackSerializer.h"
#include "storage/master/CardMasters.h"
#include "storage/master/StageMasters.h"
#include "storage/records/RecordTable.h"
#include "support/DecodeBaseline.h"

namespace {

using namespace Brevant::Data::TypeMap::MasterData;
using Solvane::Http::MsgPackSerializer;

// The large build's file of the row class's table.
template <class Row>
std::vector<std::uint8_t> largeTable() {
    const auto path = std::filesystem::path(BREVANT_LARGE_MASTER_DIR) / "master" /
                      (Brevant::Data::RecordTable<Row>::Name() + ".msgpack");
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class Row>
void BM_DecodeLargeTable(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = largeTable<Row>();
    BenchSupport::MeasureDecode<std::vector<Row>>(state, bytes);
    state.counters["rows"] = static_cast<double>(MsgPackSerializer::Unpack<std::vector<Row>>(bytes).size());
}

// Baseline: the bare unpack of the same bytes.
template <class Row>
void BM_DecodeLargeTable_MsgpackCxxUnpackBaseline(benchmark::State& state) {
    BenchSupport::MeasureUnpackBaseline(state, largeTable<Row>());
}

BENCHMARK_TEMPLATE(BM_DecodeLargeTable, CardMst)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DecodeLargeTable_MsgpackCxxUnpackBaseline, CardMst)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DecodeLargeTable, MissionStageMst)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DecodeLargeTable_MsgpackCxxUnpackBaseline, MissionStageMst)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
