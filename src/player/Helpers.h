#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "player/Helper.h"

namespace Brevant::App::ClientData {

// The helpers a prepare answer offers, and the few of them the pre-game shows, most useful first.
class Helpers {
public:
    static constexpr std::int32_t showHelperCountMax = 40;

    Helpers() = default;
    // Records without a member are left out.
    Helpers(const std::vector<Helper::Record>& records, const Helper::FollowBonusGold& bonus);

    // Draws at most showHelperCountMax of the list, uniformly, then orders them.
    void CreateHelperRandomList();
    // Orders the shown list and preselects its first helper; none, and the choice kept, when it is empty.
    std::shared_ptr<Helper> SortHelpers();

    const std::vector<std::shared_ptr<Helper>>& List() const { return helpers; }
    const std::vector<std::shared_ptr<Helper>>& HelperPopupList() const { return popupList; }
    const std::shared_ptr<Helper>& CurrentHelper() const { return currentHelper; }

private:
    std::vector<std::shared_ptr<Helper>> helperRandomAllocation();

    std::vector<std::shared_ptr<Helper>> helpers;
    std::vector<std::shared_ptr<Helper>> popupList;
    std::shared_ptr<Helper> currentHelper;
    std::mt19937 random{std::random_device{}()};
};

}  // namespace Brevant::App::ClientData
