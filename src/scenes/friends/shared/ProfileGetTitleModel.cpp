/*
 * Turns earned title ids into full rows of three cells. Both constructors end in the same filter,
 * sort and padding; the shorter one first copies matching rows out of the master table. GetLine
 * then hands out pointers into the stored list, valid only as long as the model.
 */
#include "scenes/friends/shared/ProfileGetTitleModel.h"

#include <algorithm>
#include <utility>

#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::Friends {

ProfileGetTitleModel::ProfileGetTitleModel(const std::vector<PopTitle>& titles)
    : ProfileGetTitleModel(titles, [&titles] {
          std::vector<TitleMst> rows;
          const auto earned = [&titles](const TitleMst& row) {
              return std::any_of(titles.begin(), titles.end(),
                                 [&row](const PopTitle& title) { return title.titleMstId == row.titleMstId; });
          };
          for (const auto* row : Core::Manager::MasterDBManager::Instance()
                                     .Get<Data::TypeMap::MasterData::TitleMstTable>()
                                     .GetData(earned)) {
              rows.push_back(*row);
          }
          return rows;
      }()) {}

ProfileGetTitleModel::ProfileGetTitleModel(const std::vector<PopTitle>& titles, std::vector<TitleMst> masters) {
    // The filter walks the master rows, not the earned titles, so an id earned twice adds no
    // second cell.
    std::erase_if(masters, [&titles](const TitleMst& row) {
        return std::none_of(titles.begin(), titles.end(),
                            [&row](const PopTitle& title) { return title.titleMstId == row.titleMstId; });
    });
    // Titles with equal sortOrder keep the order they came in.
    std::stable_sort(masters.begin(), masters.end(),
                     [](const TitleMst& a, const TitleMst& b) { return a.sortOrder < b.sortOrder; });
    for (TitleMst& row : masters) {
        getTitleList.emplace_back(std::move(row));
    }
    // Rounds up to whole lines: 4 titles give (4 + 2) / 3 * 3 = 6 cells, the last two empty, while
    // 0 stays 0.
    getTitleList.resize((getTitleList.size() + ColumnNum - 1) / ColumnNum * ColumnNum);
}

ProfileGetTitleModel::Line ProfileGetTitleModel::GetLine(int line) const {
    Line cells{};
    for (int column = 0; column < ColumnNum; ++column) {
        const int position = line * ColumnNum + column;
        // A negative line gives negative positions, which would pass the size test alone, hence
        // the check on line.
        if (line >= 0 && position < static_cast<int>(getTitleList.size()) &&
            getTitleList[static_cast<std::size_t>(position)]) {
            cells[static_cast<std::size_t>(column)] = &*getTitleList[static_cast<std::size_t>(position)];
        }
    }
    return cells;
}

}  // namespace Brevant::Scenes::Friends
