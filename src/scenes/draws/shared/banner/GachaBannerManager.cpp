/*
 * Chooses which member draws get a banner, depending on whether the tutorial has ended.
 */
#include "scenes/draws/shared/banner/GachaBannerManager.h"

#include <algorithm>
#include <iterator>

#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"

namespace Brevant::Scenes::Gacha {

// Depends on its arguments alone. With T as the tutorial's draw, the list A, T, T, B gives T
// during the tutorial and A, B after it. If T is not listed during the tutorial, the result is
// empty.
std::vector<GachaBannerManager::Record> GachaBannerManager::ValidRecords(const std::vector<Record>& list,
                                                                         bool isTutorialEnd) {
    constexpr auto tutorialDraw = App::ClientData::Tutorial::TutorialGachaID;
    std::vector<Record> kept;
    if (!isTutorialEnd) {
        const auto first = std::find_if(list.begin(), list.end(),
                                        [](const Record& draw) { return draw.gachaId == tutorialDraw; });
        if (first != list.end()) {
            kept.push_back(*first);
        }
        return kept;
    }
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                 [](const Record& draw) { return draw.gachaId != tutorialDraw; });
    return kept;
}

// The tutorial state is read at each rebuild, so Reinitialize after the tutorial brings in the
// other draws.
std::vector<GachaBannerManager::Record> GachaBannerManager::createValidGachaRecordList(
    const std::vector<Record>& list) const {
    return ValidRecords(list, Core::Manager::DataManager::Instance().Tutorial().IsTutorialEnd);
}

}  // namespace Brevant::Scenes::Gacha
