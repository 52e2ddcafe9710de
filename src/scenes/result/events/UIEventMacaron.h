/*
 * Declares the macaron panel as a scene component: a data struct, widget references and a
 * coroutine for the timed reveal. One ClassData value carries everything the panel shows, and an
 * optional member is there to keep it. The show, progress and hide calls take a completion
 * callback, so a caller can chain one stage to the next. Setting the skip flag makes waitOf return
 * zero, which removes the pauses that are asked for through it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "foundation/time/DateTime.h"
#include "scenes/result/events/EventBonusGrid.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::Scenes::GameResult {

// The macaron result: the mission's goal, the macarons the play earned with the members' bonus, the
// chance-time rate and the hearts spent, the new count toward the mission, the event bonuses and, in
// the ranking's extra period, when the ranking closes; revealed one block after another.
class UIEventMacaron : public Engine::Component {
public:
    using Action = std::function<void()>;
    using Bonus = EventBonusGrid::Bonus;
    static constexpr const char* RankingText = "PuzzleResultMacaronRanking_0001";
    static constexpr const char* RankingDateFormat = "M/d HH:mm";

    // The bonus-stage panel uses this same type through an alias, so a change here reaches both
    // panels.
    struct ClassDataItem {
        std::int32_t ItemId = 0;
        std::int32_t ItemNum = 0;
        std::string ItemName;
    };
    struct ClassData {
        std::string EventName;
        std::int32_t MacaronBase = 0;
        std::int32_t MacaronResult = 0;
        std::int32_t MacaronMax = 0;
        std::int32_t MemberBonus = 0;
        std::int32_t HeartUse = 0;
        std::int32_t HeartBonus = 0;
        float ChanceTimeBonus = 0.0f;
        bool isClear = false;
        bool isAllClear = false;
        bool IsExtraPeriod = false;
        Solvane::DateTime dateExtraPeriod;
        std::vector<Bonus> Members;
        // Optional, so that a play without a helper differs from a helper whose bonus is zero.
        std::optional<Bonus> MemberHelper;
        ClassDataItem RewardItem;
    };

    // "×1.5" for a chance-time rate of 150.
    static std::string ChanceTimeText(float multiplier);

    void SetUI(ClassData data);
    void MoveIn(Action onFinish);
    void tweenProgress(Action onFinish);
    void SkipAnimation();
    void MoveOut(Action onFinish);

    bool IsMoveIn = false;
    // Empty on a new component; test it before reading, because dereferencing an empty optional is
    // undefined.
    std::optional<ClassData> classData;
    bool isAnimSkip = false;

    Engine::Ref<Engine::OpacityGroup> canvasGroup;
    Engine::Ref<UI::PopUpAnimeParameter> popUpAnim;
    Engine::Ref<Engine::SceneObject> objMissionName;
    Engine::Ref<Engine::SceneObject> objResult;
    Engine::Ref<Engine::SceneObject> objResultBonus;
    Engine::Ref<Engine::SceneObject> objChanceTime;
    Engine::Ref<Engine::SceneObject> objResultAll;
    Engine::Ref<Engine::TextWidget> textMissionName;
    Engine::Ref<Engine::TextWidget> textResultValue;
    Engine::Ref<Engine::TextWidget> textBonus;
    Engine::Ref<Engine::TextWidget> textHeartUse;
    Engine::Ref<Engine::TextWidget> textSliderProgressCount;
    EventBonusGrid bonusGrid;
    Engine::Ref<Engine::SceneObject> objChanceTimeBlock;
    Engine::Ref<Engine::TextWidget> textChanceTime;
    Engine::Ref<Engine::TextWidget> textRankingLimit;

private:
    bool isBonusShown = false;
    bool isChanceTimeShown = false;
    // Evaluated at each call, so waitOf(0.5f) gives 0.5 before a skip and 0 after it.
    float waitOf(float seconds) const { return isAnimSkip ? 0.0f : seconds; }
    // Static with its arguments by value: a coroutine copies its parameters into its frame, where
    // they outlast the call that started it.
    static Engine::Routine procReveal(Engine::Ref<UIEventMacaron> self, Action onFinish);
};

}  // namespace Brevant::Scenes::GameResult
