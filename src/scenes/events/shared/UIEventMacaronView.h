#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/macaron/ClassDataBonusStage.h"
#include "scenes/events/shared/macaron/ClassMacaronData.h"
#include "scenes/events/shared/macaron/CountUpObject.h"
#include "scenes/events/shared/macaron/MacaronPageState.h"
#include "scenes/events/shared/macaron/UIEventMacaronModel.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Events {

// What the macaron event page shows: the mission panel with its goal, number, reward and piece gauge,
// the count-up of a play's rows (each row's gauge runs from its count before the play to its count
// after, a cleared row held in its clear mark, lighting its step of the group of five and moving the
// panel on to the next), the extra reward of the group with its steps, its skip cover and the next button
// shown when the count-up has ended, and the page state by the server clock with the chance-time button,
// which works while the event runs.
class UIEventMacaronView : public Engine::Component {
public:
    static constexpr float missionProgressSliderAnimTime = 1.0f;
    static constexpr float missionProgressSliderAnimDelay = 0.2f;
    // How long a cleared row's clear mark is held, and the extra reward's highlight once a group of five
    // is complete.
    static constexpr float timeClearAnimWait = 0.8f;
    static constexpr float spMissionRewardAnimTime = 0.7f;
    // How long a step of the group of five bounces when it lights.
    static constexpr float spStepAnimTime = 0.25f;

    // The rows to show; the panel shows the first with its count before the play, the extra block the
    // group's first reward with the steps before the play lit.
    void Init(Macaron::ClassMacaronData data);
    // The mission set whose state the page shows; the page's own model, which outlives no page.
    void SetModel(const Macaron::UIEventMacaronModel* shownModel) { model = shownModel; }
    // The page state as the server clock has it (event over, mission open, free play, waiting for the
    // next mission): the overlay, the groups, the comment, the chance-time button, and the state told to
    // onPageState so that the pre-game sets its centre button. onFinished runs last.
    void SetEventFinishedImageEnabled(const std::function<void()>& onFinished);

    // The count-up of the row on the panel, and of each row after it that the one before cleared.
    void PlayGuageAnim();
    // The skip cover: the last row's final count and gauge, and the next button, at once.
    void OnClickSkip();
    void ActivityHideObject(bool shown);
    // The bonus-stage block from the data manager's bonus-stage data: the cleared count, the button
    // while a stage is appearing, else the opening time, the free plays left or the mission to clear,
    // and the next stage's reward.
    void SetUIBonusInfo(const Macaron::ClassDataBonusStage& stage);
    // The panel on the bonus stage about to be played: its title, number and reward.
    void setBonusStageUIMission(const std::string& title, std::int32_t missionNo, std::int32_t itemId,
                                std::int64_t cardId, std::int32_t num);
    // The page's event parts hide while the pre-game shows its preparation panel (the free-play mark in
    // free play, else the count and the extra block) and show again on the way back, the panel on the
    // last row.
    void PlayPreparation(bool isActivity);
    // The gauge and the count at a point of a row's run; nothing once the count-up was skipped.
    void setProgressSlider(float progress);

    std::int32_t PlayingMissionNo() const { return playingMissinNo; }
    bool IsSkipped() const { return isSkipAnim; }
    bool IsFreePlay() const { return isFreePlay; }
    // The index of the extra reward on show, and how many steps of its group are lit.
    std::int32_t ShownSpReward() const { return playingSpMissionRewradAnimNo; }
    std::int32_t LitSteps() const;
    // How far the piece gauge is filled, 0 to 1.
    float Gauge() const { return rectGauge ? rectGauge->AnchorMax().x : 0.0f; }

    Engine::Ref<Engine::TextWidget> textMissionInfo;
    Engine::Ref<Engine::TextWidget> textMissionNo;
    Engine::Ref<Engine::TextWidget> rewardCount;
    // The gauge's fill, stretched over its ground from the left edge as far as it is filled.
    Engine::Ref<Engine::LayoutRect> rectGauge;
    Macaron::CountUpObject countUpObject;
    Engine::Ref<Engine::SceneObject> objSkipCover;
    Engine::Ref<Engine::SceneObject> nodeHide;
    Engine::Ref<UI::UIButton> buttonChanceTime;
    // Shown for the hold of a cleared row.
    Engine::Ref<Engine::SceneObject> clearRewardAnim;
    // The extra block: the reward of the group of five, its highlight and one step per mission.
    Engine::Ref<Engine::SceneObject> objSpMissionBlock;
    Engine::Ref<UI::UIImageRootObject> imageSpMissionRewardItem;
    Engine::Transform* transCardSp = nullptr;
    Engine::Ref<UI::CardBasePrefab> cardBaseSp;
    Engine::Ref<Engine::SceneObject> objSpMissionRewardBg;
    std::vector<Engine::Ref<Engine::ImageWidget>> listSpProgressIcon;
    // The page state's parts.
    Engine::Ref<Engine::SceneObject> eventFinishedImage;
    Engine::Ref<Engine::SceneObject> objWaitOpen;
    Engine::Ref<Engine::SceneObject> objNormal;
    Engine::Ref<Engine::SceneObject> objFreePlay;
    Engine::Ref<Engine::TextWidget> textClearedComment;
    // The bonus-stage block.
    Engine::Ref<Engine::SceneObject> objBonusStageBlock;
    Engine::Ref<Engine::TextWidget> textBonusStageClear;
    Engine::Ref<UI::UIButton> buttonBonusStage;
    Engine::Ref<Engine::SceneObject> objBonusOpenTerms;
    Engine::Ref<Engine::TextWidget> textBonusOpenTerms;
    Engine::Ref<Engine::SceneObject> objBonusAllClear;
    Engine::Ref<Engine::SceneObject> objBonusItem;
    Engine::Ref<UI::UIImageRootObject> imageBonusItem;
    Engine::Transform* transCardBonus = nullptr;
    Engine::Ref<UI::CardBasePrefab> cardBaseBonus;
    // Told each page state the clock gives.
    std::function<void(Macaron::MacaronPageState)> onPageState;

private:
    const Macaron::MacaronMissionData* row(std::int32_t index) const;
    void setUIMission(const Macaron::MacaronMissionData& mission);
    // The goal, number and reward of a row, without its count.
    void setMissionTexts(const Macaron::MacaronMissionData& mission);
    void setUISpMission();
    // The bonus-stage block of the live mission set.
    void refreshBonusInfo();
    void setUIBonusItem(std::int32_t rewardId);
    void completeProgressSlider();
    void endCountUp();
    void setTotal(std::int32_t total);
    void setGauge(float progress);
    void showFreePlay();
    void showPageState(const Macaron::MacaronPageClock& clock);
    void nextMissionView();
    static Engine::Routine clearedRowRoutine(Engine::Ref<UIEventMacaronView> self);
    // Lights the next step of the group; a complete group holds its reward's highlight, then shows the
    // next group's reward with no step lit.
    static Engine::Routine spMissionRoutine(Engine::Ref<UIEventMacaronView> self);

    const Macaron::UIEventMacaronModel* model = nullptr;
    Macaron::ClassMacaronData macaronData;
    std::int32_t playingMissinNo = 0;
    std::int32_t spMissionNo = 0;
    std::int32_t playingSpMissionRewradAnimNo = 0;
    bool isBroughtForward = false;
    bool isSkipAnim = false;
    bool isFreePlay = false;
};

}  // namespace Brevant::Scenes::Events
