// The present box screen pages through a filtered, sorted view one entry at a time. Paging that way,
// over boxes of 100 to 10,000 presents, runs beside the baseline of asking for the whole view once
// and indexing it. Each pass starts from a model that has built no view yet, so both pay one sort.
// The box's redisplay after a filter or order change (a fresh model's view) runs beside a plain filter
// and std::stable_sort of the same entries; the reading of a take-all answer of those sizes
// (PresentBoxMainLogic::getItemInfo) beside one pass over a hash map of the names. Each pair wants at
// most 1.5 times its baseline, growing linearly with the size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/time/DateTime.h"
#include "player/present/PresentRecordModel.h"
#include "scenes/home/shared/PresentBoxMainLogic.h"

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

// The redisplay: the waiting page without hearts, newest first, from a model that has built no view.
void Redisplay(benchmark::State& state) {
    const PresentRecordModel fresh = boxOf(state.range(0));
    for (auto _ : state) {
        const PresentRecordModel model = fresh;
        benchmark::DoNotOptimize(model.GetRecords(Status::Receipt, Sort::HeartOther, Sort2::GetNew).size());
    }
}

void PlainFilterAndStableSort(benchmark::State& state) {
    const PresentRecordModel fresh = boxOf(state.range(0));
    for (auto _ : state) {
        std::vector<PresentRecordModel::Entry> view;
        view.reserve(fresh.Records().size());
        std::copy_if(fresh.Records().begin(), fresh.Records().end(), std::back_inserter(view),
                     [](const auto& entry) { return entry->Type() != 2; });
        std::stable_sort(view.begin(), view.end(),
                         [](const auto& a, const auto& b) { return a->CreateAt() > b->CreateAt(); });
        benchmark::DoNotOptimize(view.size());
    }
}

// A take-all answer of gold, hearts, medals and items, a tenth as many names as records.
Brevant::UI::PresentBox::PresentBoxMainLogic::Answer answerOf(std::int64_t count) {
    Brevant::UI::PresentBox::PresentBoxMainLogic::Answer answer;
    constexpr std::int32_t categories[] = {1, 2, 11, 5};
    for (std::int64_t i = 0; i < count; ++i) {
        Brevant::Data::Record::Present::PresentReceiveDataRecord record;
        const std::int64_t name = i % std::max<std::int64_t>(1, count / 10);
        record.itemId = static_cast<std::int32_t>(name + 1);
        record.itemName = "item " + std::to_string(name);
        record.itemCategory = categories[name % 4];
        record.itemNum = static_cast<std::uint64_t>(i % 7 + 1);
        answer.result.push_back(record);
    }
    return answer;
}

void ReadTakeAllAnswer(benchmark::State& state) {
    const auto answer = answerOf(state.range(0));
    Brevant::UI::PresentBox::PresentBoxMainLogic logic;
    for (auto _ : state) {
        logic.getItemInfo(answer);
        benchmark::DoNotOptimize(logic.itemCountList.size());
    }
}

void OneHashMapPass(benchmark::State& state) {
    const auto answer = answerOf(state.range(0));
    for (auto _ : state) {
        std::unordered_map<std::string, std::uint64_t> counts;
        std::vector<std::string> names;
        std::uint64_t gold = 0;
        for (const auto& record : answer.result) {
            auto [at, added] = counts.try_emplace(record.itemName, 0);
            if (added) {
                names.push_back(record.itemName);
            }
            at->second += record.itemNum;
            gold += record.itemCategory == 1 ? record.itemNum : 0;
        }
        benchmark::DoNotOptimize(names.size());
        benchmark::DoNotOptimize(gold);
    }
}

BENCHMARK(WholeViewThenIndex)->Arg(100)->Arg(500)->Arg(1000)->Arg(10000);
BENCHMARK(PageOneAtATime)->Arg(100)->Arg(500)->Arg(1000)->Arg(10000);
BENCHMARK(PlainFilterAndStableSort)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(Redisplay)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(OneHashMapPass)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(ReadTakeAllAnswer)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
