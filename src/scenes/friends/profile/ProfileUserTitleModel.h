#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/time/DateTime.h"
#include "services/profile/ProfileMessages.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::UI {
class CommonUIList;
}

namespace Brevant::Scenes::Profile::ProfileUserTitle {

// The title grid of the selection popup: the master's titles in their sort order, three a line, those
// outside their display window only when owned, then empty cells up to a full line; and the owned-only
// grid over the same titles. It keeps the cursor and the new titles the player picked during the visit.
class ProfileUserTitleModel {
public:
    using TitleMst = Data::TypeMap::MasterData::TitleMst;
    using TitleResponse = Data::Record::Profile::TitleResponse;

    static constexpr int ColumnNum = 3;

    // One title of the grid.
    struct TiTleData {
        const TitleMst* masterData = nullptr;
        std::optional<TitleResponse> resData;
        bool IsCursorOn = false;
        bool IsConfirmed = false;

        std::int32_t MstId() const { return masterData->titleMstId; }
        bool IsGot() const { return resData && resData->isGet == 1; }
        std::int32_t Process() const { return resData ? resData->process : 0; }
        const std::string& Name() const { return masterData->titleName; }
        // How to earn it until it is owned.
        const std::string& Explanation() const {
            return IsGot() ? masterData->explanation : masterData->getExplanation;
        }
        // "Profile_0015" with the progress and the target.
        std::string Progress() const;
    };
    // A cell of a line: none for an empty cell.
    using Line = std::array<TiTleData*, ColumnNum>;

    // Over the given master rows (sorted here), the server's titles and the time that decides the
    // display windows.
    ProfileUserTitleModel(std::vector<TitleMst> masters, const std::vector<TitleResponse>& titles,
                          Solvane::DateTime now);
    // Over the title master table, at the server's time.
    explicit ProfileUserTitleModel(const std::vector<TitleResponse>& titles);
    // The cells point into the model's own rows.
    ProfileUserTitleModel(const ProfileUserTitleModel&) = delete;
    ProfileUserTitleModel& operator=(const ProfileUserTitleModel&) = delete;

    int LineCount() const { return (static_cast<int>(userTitleList.size()) + ColumnNum - 1) / ColumnNum; }
    int CellCount() const { return static_cast<int>(userTitleList.size()); }
    Line GetTitleDataLine(int line);
    Line GetGotTitleDataLine(int line);
    // None for an empty cell or a position past the grid.
    TiTleData* GetTitleData(int position);
    TiTleData* GetGotTitleData(int position);
    // The cursor moves to the chosen title at that position of the grid it was chosen in; an owned new
    // title picked for the first time counts as seen from now on.
    void SetSelect(TiTleData& chosen, int position);
    const std::vector<std::int32_t>& GotTitleMstIdList() const { return gotTitleMstIdList; }

    // Lines of the owned-only grid: one more than its titles need when they fill their lines.
    int GotCount = 1;
    int SelectedIndex = -1;
    std::int32_t ChangedMstId = -1;
    std::vector<std::int32_t> SelectTitleMstIdList;
    Engine::Ref<UI::CommonUIList> Scroll;

private:
    Line lineOf(int line, bool gotOnly);

    std::vector<TitleMst> masters;
    std::vector<std::optional<TiTleData>> userTitleList;
    std::vector<std::int32_t> gotTitleMstIdList;
    std::vector<int> gotPositions;  // where each owned title stands in userTitleList
    TiTleData* cursor = nullptr;
};

}  // namespace Brevant::Scenes::Profile::ProfileUserTitle
