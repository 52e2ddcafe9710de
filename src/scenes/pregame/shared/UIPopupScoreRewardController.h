#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/time/DateTime.h"
#include "scenes/pregame/shared/UIPopupScoreRewardView.h"
#include "services/result/GameResultRecords.h"
#include "ui/controllers/UIController.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::App::PreGame {

// The score reward popup: both ladders of the week with the player's progress, from the pre-game, or
// the rewards one play has just earned, from the result screen.
class UIPopupScoreRewardController
    : public UI::UIController<UI::UITouchCheck::Context, UIPopupScoreRewardView> {
public:
    using Action = std::function<void()>;
    using Reward = Data::TypeMap::GameResult::GameResultRes::ScoreAttackResult::Reward;
    using WeeklyData = UIPopupScoreRewardView::WeeklyData;
    using HighScoreData = UIPopupScoreRewardView::HighScoreData;
    static constexpr const char* PreGamePath = "PreGameScene/PopupPreGame/UIPopupScoreReward";
    static constexpr const char* ResultPath = "GameResult/UIPopupScoreReward";
    static constexpr const char* TitleKey = "PreGame_0010";
    // The after-play frame has no title; an ideographic space keeps its height.
    static constexpr const char* BlankTitle = "\u3000";

    // The pre-game variant; none when the contents cannot be loaded.
    static UIPopupScoreRewardController* Open(Action onPreQuit);
    // The after-play variant. Without contents or a popup layer, onPreQuit runs at once, so that the
    // result's pages go on.
    static UIPopupScoreRewardController* Open(const std::vector<Reward>& scoreAttack, Action onPreQuit);

    // The weekly ladder in force now, the last table row first, against the week's total; clearIndex is
    // the number of rows reached.
    static std::vector<WeeklyData> MakeWeekly(std::uint64_t total, std::int32_t& clearIndex);
    // The rewards of one play, the last first, all got.
    static std::vector<WeeklyData> MakeEarned(const std::vector<Reward>& scoreAttack);
    // The high-score ladder in force now in table order, rows of one score making one group; a first row
    // of score 0 starts no group. reachedIndex is the last group reached, -1 for none.
    static std::vector<HighScoreData> MakeHighScore(std::uint64_t best, std::int32_t& reachedIndex);
    // The coming Sunday at 23:59:59, today when today is a Sunday.
    static Solvane::DateTime WeekEnd(Solvane::DateTime now);

    void OnClickRankng();
    void OnCliclHelp();

    Engine::Ref<UI::UIPopupInner> popupInner;

private:
    static UIPopupScoreRewardController* load(const char* path);
    void init();
    void initAfterPlay(const std::vector<Reward>& scoreAttack);
    static Engine::Routine layout(Engine::Ref<UIPopupScoreRewardController> self);
};

}  // namespace Brevant::App::PreGame
