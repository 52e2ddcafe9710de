/*
 * Turns the player's bonus-mission record into the numbers and texts of the bonus-stage block.
 * Make copies the counts and works out how many stages are open; the other methods read the record
 * again for its current state. A stage that is appearing hides the open terms, a set opening time
 * comes before a pending condition, and with neither there are no terms.
 */
#include "scenes/events/shared/macaron/ClassDataBonusStage.h"

#include <algorithm>

#include "foundation/text/CompositeFormat.h"

namespace Brevant::Scenes::Events::Macaron {
namespace {

constexpr const char* ClearColour = "<color=#fffc00>";
constexpr const char* ClearColourEnd = "</color>";
constexpr const char* FreePlayFormat = "フリープレイ\nあと{0}回";
constexpr const char* ConditionFormat = "解放条件\nミッション{0}クリア";

// MinValue stands for no opening time.
bool bonusHasNextTime(const App::ClientData::EventMacaronBonusMission& bonus) {
    return bonus.missionNextTime != Solvane::DateTime::MinValue();
}

}  // namespace

ClassDataBonusStage ClassDataBonusStage::Make(const App::ClientData::EventMacaronBonusMission& bonus,
                                              bool isAllClear, std::int32_t currentMissionId) {
    ClassDataBonusStage stage;
    stage.StageMax = bonus.missionMax;
    stage.ClearNum = bonus.achievementNum;
    // Missions behind the current one open a stage per five: mission 11 has 10 behind it and gives
    // 2, mission 5 gives 0. The max keeps a current mission of 0 from going negative.
    stage.OpenNum = isAllClear ? MaxBonusStageNum : std::max(0, currentMissionId - 1) / BonusStageInterval;
    stage.ItemId = bonus.rewardId;
    stage.FreePlayNum = bonus.appearanceCondition;
    return stage;
}

std::string ClassDataBonusStage::ClearText() const {
    std::string text = ClearColour + std::to_string(ClearNum) + ClearColourEnd;
    return ClearNum >= MaxBonusStageNum ? text : text + "/" + std::to_string(StageMax);
}

bool ClassDataBonusStage::ShowsOpenTerms(const App::ClientData::EventMacaronBonusMission& bonus) const {
    return !bonus.isAppearing && (bonusHasNextTime(bonus) || bonus.appearanceCondition != 0);
}

std::int32_t ClassDataBonusStage::ShownRewardId(const App::ClientData::EventMacaronBonusMission& bonus) const {
    if (bonus.isAppearing) {
        return ItemId;
    }
    // While a stage waits for its time no reward is shown; one waiting on a condition shows its
    // reward already.
    return !bonusHasNextTime(bonus) && bonus.appearanceCondition != 0 ? ItemId : 0;
}

std::string ClassDataBonusStage::OpenTermsText(const App::ClientData::EventMacaronBonusMission& bonus) const {
    if (!ShowsOpenTerms(bonus)) {
        return {};
    }
    if (bonusHasNextTime(bonus)) {
        return bonus.missionNextTime.ToString("M/d HH:mm") + "\nOPEN";
    }
    if (ClearNum >= MaxBonusStageNum) {
        return Solvane::CompositeFormat::Format(FreePlayFormat, FreePlayNum);
    }
    // The next stage opens after the next group of five: with 2 cleared, (2 + 1) * 5 names mission
    // 15.
    return Solvane::CompositeFormat::Format(ConditionFormat, (ClearNum + 1) * BonusStageInterval);
}

}  // namespace Brevant::Scenes::Events::Macaron
