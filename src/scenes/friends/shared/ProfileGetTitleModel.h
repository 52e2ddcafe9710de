#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "services/basic/BasicDataRecords.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::UI {
class CommonUIList;
}

namespace Brevant::Scenes::Friends {

// The titles just earned, three a line in their sort order, the last line filled with empty cells. An
// id the title master does not know is left out.
class ProfileGetTitleModel {
public:
    using TitleMst = Data::TypeMap::MasterData::TitleMst;
    using PopTitle = Data::TypeMap::Basic::PopTitle;
    using Line = std::array<const TitleMst*, 3>;

    static constexpr int ColumnNum = 3;

    ProfileGetTitleModel(const std::vector<PopTitle>& titles, std::vector<TitleMst> masters);
    // Over the title master table.
    explicit ProfileGetTitleModel(const std::vector<PopTitle>& titles);

    int LineCount() const { return static_cast<int>(getTitleList.size()) / ColumnNum; }
    // None for an empty cell; a line past the end is empty.
    Line GetLine(int line) const;

    Engine::Ref<UI::CommonUIList> Scroll;

private:
    std::vector<std::optional<TitleMst>> getTitleList;
};

}  // namespace Brevant::Scenes::Friends
