// The present box screen pages through a filtered, sorted view one entry at a time. Paging that way,
// over boxes of 100, 500 and 1,000 presents, runs beside the baseline of asking for the whole view once
// and indexing it. Each pass starts from a model that has built no view yet, so both pay one sort.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "foundation/time/DateTime.h"
#include "player/present/PresentRecordModel.h"

namespace {

using Brevant::App::ClientData::PresentRecordModel;
using Status = PresentRecordModel::ItemStatus;
using Sort = PresentRecordModel::PresentSort;
using Sort2 = PresentRecordModel::PresentSort2;

PresentRecordModel boxOf(std::int64_t count) {
    Brevant::Data::TypeMap::Present::PresentBoxDataRes answer;
    for (std::int64_t i = 0; i < count; ++i) {
        Brevant::Data::Record::Present::PresentDataRecord record;
        record.presentDataId = i + 1;
        record.presentType = static_cast<std::int32_t>(1 + i % 3);
        record.num = 1;
        record.comment = "A gift\\nfor you";
        record.createdTime =
            Solvane::DateTime(2024, 1, 1).AddSeconds(static_cast<double>((i * 7919) % 100003));
        record.limitTime = record.createdTime.AddDays(30);
        answer.getPresentData.receipt.push_back(record);
    }
    return PresentRecordModel(answer);
}

void PageOneAtATime(benchmark::State& state) {
    const PresentRecordModel fresh = boxOf(state.range(0));
    for (auto _ : state) {
        const PresentRecordModel model = fresh;
        std::int32_t index = 0;
        while (auto entry = model.GetRecord(Status::Receipt, index, Sort::HeartOther, Sort2::GetNew)) {
            benchmark::DoNotOptimize(entry->DataId());
            ++index;
        }
    }
}

void WholeViewThenIndex(benchmark::State& state) {
    const PresentRecordModel fresh = boxOf(state.range(0));
    for (auto _ : state) {
        const PresentRecordModel model = fresh;
        const auto& view = model.GetRecords(Status::Receipt, Sort::HeartOther, Sort2::GetNew);
        for (std::size_t index = 0; index < view.size(); ++index) {
            benchmark::DoNotOptimize(view[index]->DataId());
        }
    }
}

BENCHMARK(WholeViewThenIndex)->Arg(100)->Arg(500)->Arg(1000);
BENCHMARK(PageOneAtATime)->Arg(100)->Arg(500)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
