/*
 * Joins the master's titles with the server's entries into one list of cells, and notes where the
 * owned ones stand, so that both grids share the same data. The constructor does all the joining;
 * afterwards SetSelect moves the cursor and collects the new titles picked. The cells point into
 * masters and cursor points into userTitleList, so neither vector may be sorted or grow beyond its
 * storage once those pointers are taken.
 */
#include "scenes/friends/profile/ProfileUserTitleModel.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/ServerTime.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::Profile::ProfileUserTitle {
namespace {

// The rows are copied, so the model can sort them without touching the table.
std::vector<ProfileUserTitleModel::TitleMst> userTitleMasterRows() {
    std::vector<ProfileUserTitleModel::TitleMst> rows;
    for (const auto* row :
         Core::Manager::MasterDBManager::Instance().Get<Data::TypeMap::MasterData::TitleMstTable>().GetAllList()) {
        rows.push_back(*row);
    }
    return rows;
}

}  // namespace

std::string ProfileUserTitleModel::TiTleData::Progress() const {
    return Localizer::LocalizeUtil::GetString("Profile_0015", Process(), masterData->getConditions);
}

ProfileUserTitleModel::ProfileUserTitleModel(const std::vector<TitleResponse>& titles)
    : ProfileUserTitleModel(userTitleMasterRows(), titles, Solvane::Http::Util::ServerTime::Now()) {}

ProfileUserTitleModel::ProfileUserTitleModel(std::vector<TitleMst> rows, const std::vector<TitleResponse>& titles,
                                             Solvane::DateTime now)
    : masters(std::move(rows)) {
    // The sort comes before a row's address is taken below, and it is stable, so rows with equal
    // sortOrder keep their given order.
    std::stable_sort(masters.begin(), masters.end(),
                     [](const TitleMst& a, const TitleMst& b) { return a.sortOrder < b.sortOrder; });
    // The first entry of an id is the one that counts.
    std::unordered_map<std::int32_t, const TitleResponse*> entries;
    entries.reserve(titles.size());
    for (const TitleResponse& title : titles) {
        entries.try_emplace(title.titleMstId, &title);
    }
    // Rounds up to full lines: 7 rows give (7 + 2) / 3 * 3 = 9 cells. Skipped rows are counted
    // too, so the reserve covers what is added below and the cursor pointer stays valid.
    const std::size_t cells = (masters.size() + ColumnNum - 1) / ColumnNum * ColumnNum;
    userTitleList.reserve(cells);
    for (const TitleMst& row : masters) {
        TiTleData data;
        data.masterData = &row;
        if (const auto found = entries.find(row.titleMstId); found != entries.end()) {
            // The entry is copied because the map only points into the caller's list.
            data.resData = *found->second;
            data.IsCursorOn = found->second->isMain == 1;
            data.IsConfirmed = found->second->isConfirm == 1;
        }
        // Both ends of the window count as inside, and an owned title is listed even outside it.
        const bool inWindow = row.displayStartTime <= now && now <= row.displayEndTime;
        if (!inWindow && !data.IsGot()) {
            continue;
        }
        TiTleData& listed = userTitleList.emplace_back(std::move(data)).value();
        if (listed.IsCursorOn) {
            // One title holds the cursor: the last one the server calls shown.
            if (cursor) {
                cursor->IsCursorOn = false;
            }
            cursor = &listed;
            SelectedIndex = static_cast<int>(userTitleList.size()) - 1;
        }
        if (listed.IsGot()) {
            gotTitleMstIdList.push_back(listed.MstId());
            // Owned titles in cells 0, 2 and 5 give gotPositions 0, 2, 5.
            gotPositions.push_back(static_cast<int>(userTitleList.size()) - 1);
        }
    }
    // The cells left over become empty ones: 7 rows of which 5 are listed end with 4 empty cells.
    userTitleList.resize(cells);
    if (!cursor) {
        // Without a shown title the cursor starts on the first cell; if nothing is listed it stays
        // null.
        SelectedIndex = 0;
        if (!userTitleList.empty() && userTitleList.front()) {
            cursor = &*userTitleList.front();
            cursor->IsCursorOn = true;
        }
    }
    // 7 owned titles give 7 / 3 + 1 = 3 lines, 6 also give 3 with the last one empty, and none
    // gives 1.
    GotCount = static_cast<int>(gotTitleMstIdList.size()) / ColumnNum + 1;
}

ProfileUserTitleModel::TiTleData* ProfileUserTitleModel::GetTitleData(int position) {
    if (position < 0 || position >= CellCount() || !userTitleList[static_cast<std::size_t>(position)]) {
        return nullptr;
    }
    return &*userTitleList[static_cast<std::size_t>(position)];
}

ProfileUserTitleModel::TiTleData* ProfileUserTitleModel::GetGotTitleData(int position) {
    if (position < 0 || position >= static_cast<int>(gotPositions.size())) {
        return nullptr;
    }
    return GetTitleData(gotPositions[static_cast<std::size_t>(position)]);
}

ProfileUserTitleModel::Line ProfileUserTitleModel::lineOf(int line, bool gotOnly) {
    Line cells{};
    for (int column = 0; column < ColumnNum; ++column) {
        const int position = line * ColumnNum + column;
        cells[static_cast<std::size_t>(column)] = gotOnly ? GetGotTitleData(position) : GetTitleData(position);
    }
    return cells;
}

ProfileUserTitleModel::Line ProfileUserTitleModel::GetTitleDataLine(int line) {
    return lineOf(line, false);
}

ProfileUserTitleModel::Line ProfileUserTitleModel::GetGotTitleDataLine(int line) {
    return lineOf(line, true);
}

void ProfileUserTitleModel::SetSelect(TiTleData& chosen, int position) {
    // The old cursor is cleared before the new one is set, so picking the same title again leaves
    // it on.
    if (cursor) {
        cursor->IsCursorOn = false;
    }
    cursor = &chosen;
    chosen.IsCursorOn = true;
    SelectedIndex = position;
    const bool picked = std::find(SelectTitleMstIdList.begin(), SelectTitleMstIdList.end(), chosen.MstId()) !=
                        SelectTitleMstIdList.end();
    // A locked title is not collected. The search by id keeps an id from entering the list twice,
    // even if two cells carry it.
    if (chosen.IsGot() && !chosen.IsConfirmed && !picked) {
        chosen.IsConfirmed = true;
        SelectTitleMstIdList.push_back(chosen.MstId());
    }
}

}  // namespace Brevant::Scenes::Profile::ProfileUserTitle
