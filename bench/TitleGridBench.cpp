// The title selection's grid over 2,000 master titles, a third of them owned, a tenth out of their
// display window, and its owned-only lines, beside a stable sort of the same rows by sortOrder and one
// pass over them in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "scenes/friends/profile/ProfileUserTitleModel.h"

namespace {

using Brevant::Data::Record::Profile::TitleResponse;
using Brevant::Scenes::Profile::ProfileUserTitle::ProfileUserTitleModel;
using TitleMst = ProfileUserTitleModel::TitleMst;
using Solvane::DateTime;
using Solvane::DateTimeKind;

constexpr std::int32_t kTitles = 2000;
const DateTime kNow{2027, 1, 10, 12, 0, 0, DateTimeKind::Utc};

struct TitleTables {
    std::vector<TitleMst> masters;
    std::vector<TitleResponse> titles;

    TitleTables() {
        const DateTime opened{2026, 1, 1, 0, 0, 0, DateTimeKind::Utc};
        const DateTime ended{2026, 6, 1, 0, 0, 0, DateTimeKind::Utc};
        const DateTime closes{2028, 1, 1, 0, 0, 0, DateTimeKind::Utc};
        for (std::int32_t id = 1; id <= kTitles; ++id) {
            TitleMst row;
            row.titleMstId = id;
            row.sortOrder = (id * 7919) % 500;  // many equal values, which keep the table's order
            row.titleName = "称号" + std::to_string(id);
            row.explanation = row.titleName + "の説明";
            row.getExplanation = row.titleName + "を獲得";
            row.getConditions = id % 50 + 1;
            row.displayStartTime = opened;
            row.displayEndTime = id % 10 == 0 ? ended : closes;
            masters.push_back(row);
            if (id % 3 == 0) {
                titles.push_back({.titleMstId = id, .isMain = id == 300 ? 1 : 0, .isConfirm = id % 2,
                                  .process = row.getConditions, .isGet = 1});
            } else if (id % 5 == 0) {
                titles.push_back({.titleMstId = id, .process = id % 7});
            }
        }
    }
};

const TitleTables& tables() {
    static const TitleTables made;
    return made;
}

void BM_TitleGridWithOwnedLines(benchmark::State& state) {
    const TitleTables& source = tables();
    for (auto _ : state) {
        ProfileUserTitleModel model(source.masters, source.titles, kNow);
        int shown = 0;
        for (int line = 0; line < model.GotCount; ++line) {
            for (const auto* cell : model.GetGotTitleDataLine(line)) {
                shown += cell ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(shown);
        benchmark::DoNotOptimize(model.LineCount());
    }
}
BENCHMARK(BM_TitleGridWithOwnedLines);

// Baseline: the same rows copied, stably sorted by sortOrder, and one pass that keeps those in their
// window.
void BM_StableSortAndOnePassBaseline(benchmark::State& state) {
    const TitleTables& source = tables();
    for (auto _ : state) {
        std::vector<TitleMst> rows = source.masters;
        std::stable_sort(rows.begin(), rows.end(),
                         [](const TitleMst& a, const TitleMst& b) { return a.sortOrder < b.sortOrder; });
        std::vector<const TitleMst*> listed;
        listed.reserve(rows.size());
        for (const TitleMst& row : rows) {
            if (row.displayStartTime <= kNow && kNow <= row.displayEndTime) {
                listed.push_back(&row);
            }
        }
        benchmark::DoNotOptimize(listed.data());
    }
}
BENCHMARK(BM_StableSortAndOnePassBaseline);

}  // namespace

BENCHMARK_MAIN();
