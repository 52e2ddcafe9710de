/*
 * Builds title models from master rows, the player's title entries and a fixed clock, and checks
 * the grid of three cells to a line, the owned-only grid and the cursor. The helpers give each row
 * texts that carry its id and flatten a line to ids, so expectations compare plain lists of
 * numbers. Selecting changes the model and its cells, so the order of the calls matters in the
 * selection test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/friends/profile/ProfileUserTitleModel.h"

namespace {
namespace ProfileUserTitleModelTests {

using Brevant::Data::Record::Profile::TitleResponse;
using Brevant::Scenes::Profile::ProfileUserTitle::ProfileUserTitleModel;
using TitleMst = ProfileUserTitleModel::TitleMst;
using Solvane::DateTime;
using Solvane::DateTimeKind;

// A fixed clock keeps the display windows independent of the day the tests run.
const DateTime now{2027, 1, 10, 12, 0, 0, DateTimeKind::Utc};
const DateTime yearAgo{2026, 1, 10, 0, 0, 0, DateTimeKind::Utc};
const DateTime lastWeek{2027, 1, 3, 0, 0, 0, DateTimeKind::Utc};
const DateTime yearAhead{2028, 1, 10, 0, 0, 0, DateTimeKind::Utc};

// The default window runs from a year before `now` to a year after it, so a case passes dates just
// where the window matters. The owned and the earn text differ, which lets a test see which one
// was chosen.
TitleMst title(std::int32_t id, std::int32_t sortOrder, DateTime start = yearAgo, DateTime end = yearAhead) {
    TitleMst row;
    row.titleMstId = id;
    row.sortOrder = sortOrder;
    row.titleName = "title " + std::to_string(id);
    row.explanation = "owned " + std::to_string(id);
    row.getExplanation = "earn " + std::to_string(id);
    row.displayStartTime = start;
    row.displayEndTime = end;
    return row;
}

// The entry's flags are integers. `isGet` is what makes a title owned: an entry without it can
// carry progress and still not count.
TitleResponse owned(std::int32_t id, bool isMain = false, bool seen = true) {
    return TitleResponse{.titleMstId = id, .isMain = isMain ? 1 : 0, .isConfirm = seen ? 1 : 0, .process = 1, .isGet = 1};
}

std::vector<TitleMst> seven() {
    std::vector<TitleMst> rows;
    for (std::int32_t id = 1; id <= 7; ++id) {
        rows.push_back(title(id, id));
    }
    return rows;
}

// An empty cell is a null pointer and becomes 0, which can't be mistaken for a title here because
// the ids start at 1.
std::vector<std::int32_t> ids(const ProfileUserTitleModel::Line& line) {
    std::vector<std::int32_t> shown;
    for (const auto* cell : line) {
        shown.push_back(cell ? cell->MstId() : 0);
    }
    return shown;
}

TEST(ProfileUserTitleModel, SevenListedTitlesFillThreeLinesWithTwoEmptyCellsAtTheEnd) {
    // Seven titles round up to three lines, so 9 cells. Title 2 is the shown one and sorts to
    // position 1, counted from 0.
    ProfileUserTitleModel model(seven(), {owned(2, true)}, now);
    EXPECT_EQ(model.CellCount(), 9);
    EXPECT_EQ(model.LineCount(), 3);
    EXPECT_EQ(ids(model.GetTitleDataLine(2)), (std::vector<std::int32_t>{7, 0, 0}));
    EXPECT_EQ(ids(model.GetTitleDataLine(3)), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(model.SelectedIndex, 1);
}

TEST(ProfileUserTitleModel, SortsBySortOrderKeepingTheTableOrderOfEqualValues) {
    // Title 4 (order 0) and title 2 (order 1) lead; titles 1 and 3 share order 5, so they stay in
    // table order.
    ProfileUserTitleModel model({title(1, 5), title(2, 1), title(3, 5), title(4, 0)}, {}, now);
    EXPECT_EQ(ids(model.GetTitleDataLine(0)), (std::vector<std::int32_t>{4, 2, 1}));
    EXPECT_EQ(ids(model.GetTitleDataLine(1)), (std::vector<std::int32_t>{3, 0, 0}));
}

TEST(ProfileUserTitleModel, ATitleOutsideItsWindowIsListedOnlyWhenOwned) {
    // Rows 2 and 3 ended last week, row 4 has not begun, and row 5 starts and ends exactly at
    // `now`. Title 2 has an entry with progress but no `isGet`, so it drops out while title 3
    // stays.
    const std::vector<TitleMst> rows{title(1, 1), title(2, 2, yearAgo, lastWeek), title(3, 3, yearAgo, lastWeek),
                                     title(4, 4, yearAhead, yearAhead), title(5, 5, now, now)};
    ProfileUserTitleModel model(rows, {owned(3), TitleResponse{.titleMstId = 2, .process = 9}}, now);
    EXPECT_EQ(ids(model.GetTitleDataLine(0)), (std::vector<std::int32_t>{1, 3, 5})) << "both window ends count";
    EXPECT_EQ(model.LineCount(), 2) << "the cells are counted over the master rows, so a line may stay empty";
    EXPECT_EQ(model.GotTitleMstIdList(), (std::vector<std::int32_t>{3}));
}

TEST(ProfileUserTitleModel, OwnedOnlyGridHasALineMoreWhenItsTitlesFillTheirLines) {
    struct Case {
        std::vector<TitleResponse> titles;
        int lines;
    };
    // The line count is owned / 3 + 1 in whole numbers: 2 owned give 1, 3 give 2 and 4 give 2.
    // Rounding up would give 1 for three.
    for (const Case& c : {Case{{}, 1}, Case{{owned(1), owned(4)}, 1}, Case{{owned(1), owned(4), owned(6)}, 2},
                          Case{{owned(1), owned(2), owned(3), owned(4)}, 2}}) {
        ProfileUserTitleModel model(seven(), c.titles, now);
        EXPECT_EQ(model.GotCount, c.lines) << c.titles.size() << " owned";
    }
    // The entries come as 6, 1, 4; the grid follows the sort order instead.
    ProfileUserTitleModel model(seven(), {owned(6), owned(1), owned(4)}, now);
    EXPECT_EQ(ids(model.GetGotTitleDataLine(0)), (std::vector<std::int32_t>{1, 4, 6}));
    EXPECT_EQ(ids(model.GetGotTitleDataLine(1)), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(model.GetGotTitleData(3), nullptr);
}

TEST(ProfileUserTitleModel, WithoutAShownTitleTheFirstCellTakesTheCursorIfItHoldsATitle) {
    // Title 3 is owned but not the shown one, so the cursor falls to cell 0, although title 1
    // there is not owned. With no titles the index is 0 as well, so it does not prove that a cell
    // exists.
    ProfileUserTitleModel model(seven(), {owned(3)}, now);
    EXPECT_EQ(model.SelectedIndex, 0);
    EXPECT_TRUE(model.GetTitleData(0)->IsCursorOn);
    ProfileUserTitleModel empty({}, {}, now);
    EXPECT_EQ(empty.SelectedIndex, 0);
    EXPECT_EQ(empty.LineCount(), 0);
    EXPECT_EQ(empty.GetTitleData(0), nullptr);
}

TEST(ProfileUserTitleModel, SelectingMovesTheCursorAndRecordsEachNewTitleOnce) {
    ProfileUserTitleModel model(seven(), {owned(1, true), owned(3, false, false), owned(5, false, false), owned(6)},
                                now);
    auto* third = model.GetTitleData(2);
    model.SetSelect(*third, 2);
    model.SetSelect(*model.GetTitleData(3), 3);  // not owned: nothing to record
    model.SetSelect(*model.GetGotTitleData(2), 2);  // title 5 in the owned-only grid
    // Title 3 was marked confirmed by its first selection, so this one moves the cursor without
    // recording it again.
    model.SetSelect(*third, 2);
    model.SetSelect(*model.GetTitleData(5), 5);  // owned and seen
    EXPECT_EQ(model.SelectTitleMstIdList, (std::vector<std::int32_t>{3, 5}));
    EXPECT_TRUE(third->IsConfirmed);
    EXPECT_EQ(model.SelectedIndex, 5);
    // Positions 7 and 8 are empty cells, hence the null check before the cursor is read.
    int cursors = 0;
    for (int position = 0; position < model.CellCount(); ++position) {
        cursors += model.GetTitleData(position) && model.GetTitleData(position)->IsCursorOn ? 1 : 0;
    }
    EXPECT_EQ(cursors, 1);
    EXPECT_TRUE(model.GetTitleData(5)->IsCursorOn);
}

TEST(ProfileUserTitleModel, ExplanationTellsHowToEarnUntilOwnedAndTheFirstEntryOfAnIdCounts) {
    // The second entry of title 1 is marked as shown but not owned; reading it would give "earn
    // 1". Title 2 has no entry, so its progress is 0.
    ProfileUserTitleModel model(seven(), {owned(1), TitleResponse{.titleMstId = 1, .isMain = 1}, owned(3, true)},
                                now);
    EXPECT_EQ(model.GetTitleData(0)->Explanation(), "owned 1");
    EXPECT_FALSE(model.GetTitleData(0)->IsCursorOn) << "the second entry of title 1 is not read";
    EXPECT_EQ(model.GetTitleData(1)->Explanation(), "earn 2");
    EXPECT_EQ(model.GetTitleData(1)->Process(), 0);
}

}  // namespace ProfileUserTitleModelTests
}  // namespace
