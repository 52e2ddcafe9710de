/*
 * Drives the macaron page from one ClassMacaronData, which Init must receive before the count-up
 * is started. PlayGuageAnim tweens the gauge of the row at playingMissinNo; its completion either
 * ends the count-up or starts a routine that shows the clear mark, lights a step of the group and
 * calls PlayGuageAnim again for the next row. OnClickSkip jumps to the end state and sets
 * isSkipAnim, which tween callbacks and routines test so that late ones change nothing that
 * matters. The page state is worked out separately, from a clock filled with the event's dates and
 * the model's missions, and may switch the page to free play.
 */
#include "scenes/events/shared/UIEventMacaronView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/tween/Tweens.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "player/DataManager.h"
#include "scenes/events/shared/macaron/MacaronPageTexts.h"
#include "scenes/events/shared/macaron/MacaronRewardLines.h"
#include "ui/picture/TextureType.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Events {

using Macaron::MacaronPageTexts;

namespace {

// A reward's picture: the card's face under its parent, made once and refilled, or the item's icon.
UI::CardBasePrefab* showMacaronViewReward(const Engine::Ref<UI::UIImageRootObject>& image, Engine::Transform* cardParent,
                                          Engine::Ref<UI::CardBasePrefab>& face, std::int32_t itemId,
                                          std::int64_t cardId) {
    // A card id above zero decides for the card, whatever the item id is. Icon and card parent are
    // set to opposite states, so a refill from item to card, or back, leaves no old picture
    // showing.
    const bool isCard = cardId > 0;
    if (image) {
        image->GetSceneObject()->SetActive(!isCard);
        if (!isCard) {
            image->ReplaceTexture(UI::TextureType::ItemIcon, itemId);
        }
    }
    // With no card parent a card reward has only hidden the icon by now, and the caller gets null
    // just as for an item.
    if (!cardParent) {
        return nullptr;
    }
    cardParent->GetSceneObject()->SetActive(isCard);
    return isCard ? UI::CardBasePrefab::MakeOrRefill(face, cardId, cardParent) : nullptr;
}

}  // namespace

// Puts the page at the start of a play without running anything: the count-up needs PlayGuageAnim
// and the page state needs SetEventFinishedImageEnabled. The data is moved in first because row()
// and setUISpMission read macaronData, and both indexes are zeroed before they are used to pick a
// row and a reward.
void UIEventMacaronView::Init(Macaron::ClassMacaronData data) {
    macaronData = std::move(data);
    playingMissinNo = 0;
    playingSpMissionRewradAnimNo = 0;
    UI::SetActiveIfPresent(objSkipCover, false);
    UI::SetActiveIfPresent(nodeHide, false);
    UI::SetActiveIfPresent(clearRewardAnim, false);
    UI::SetActiveIfPresent(objSpMissionRewardBg, false);
    if (const auto* first = row(0)) {
        setUIMission(*first);
    }
    setUISpMission();
    // The next step to light has the index SpBefore: with 3 steps done, icons 0, 1 and 2 are lit
    // and spMissionNo 3 points at the fourth.
    spMissionNo = macaronData.SpMission.SpBefore;
    refreshBonusInfo();
}

void UIEventMacaronView::refreshBonusInfo() {
    auto& data = Core::Manager::DataManager::Instance();
    const auto& live = data.GetMissions().EventMacaron();
    const auto current = live.CurrentMision();
    // Mission id 0 stands for having no current mission.
    SetUIBonusInfo(Macaron::ClassDataBonusStage::Make(data.EventMacaronBonusStageData, live.IsAllClear(),
                                                      current ? current->MissionId : 0));
}

void UIEventMacaronView::SetUIBonusInfo(const Macaron::ClassDataBonusStage& stage) {
    const auto& bonus = Core::Manager::DataManager::Instance().EventMacaronBonusStageData;
    UI::SetTextIfPresent(textBonusStageClear, stage.ClearText());
    UI::SetActiveIfPresent(objBonusOpenTerms, stage.ShowsOpenTerms(bonus));
    UI::SetTextIfPresent(textBonusOpenTerms, stage.OpenTermsText(bonus));
    if (buttonBonusStage) {
        // Only isAppearing decides whether the button works; the opening terms are shown by the
        // stage's own test.
        buttonBonusStage->SetInteractable(bonus.isAppearing);
    }
    UI::SetActiveIfPresent(objBonusAllClear, false);
    setUIBonusItem(stage.ShownRewardId(bonus));
}

void UIEventMacaronView::setUIBonusItem(std::int32_t rewardId) {
    // Reward id 0 means no reward: the master is not read and the lookup runs on an empty set of
    // lines. Without a line the whole item block is hidden and its picture is left as it was.
    const auto lines = rewardId != 0 ? Macaron::MacaronRewardLines::FromMaster() : Macaron::MacaronRewardLines();
    const auto* line = lines.FirstLine(rewardId);
    UI::SetActiveIfPresent(objBonusItem, line != nullptr);
    if (line) {
        showMacaronViewReward(imageBonusItem, transCardBonus, cardBaseBonus, line->itemMstId, line->cardMstId);
    }
}

void UIEventMacaronView::setBonusStageUIMission(const std::string& title, std::int32_t missionNo,
                                                std::int32_t itemId, std::int64_t cardId, std::int32_t num) {
    // A temporary row lets the panel reuse setMissionTexts. macaronData is untouched, so
    // PlayPreparation can put the last mission row's texts back afterwards.
    Macaron::MacaronMissionData shown;
    shown.Description = title;
    shown.MissionNo = missionNo;
    shown.RewardItemId = itemId;
    shown.RewardCardId = cardId;
    shown.RewardItemNum = num;
    setMissionTexts(shown);
}

// Gathers a fresh clock on each call, so the state can differ from one call to the next as time
// passes or the model changes. An empty onFinished is allowed, as the callers in this class pass
// null.
void UIEventMacaronView::SetEventFinishedImageEnabled(const std::function<void()>& onFinished) {
    const auto& event = Core::Manager::DataManager::Instance().GetEventCycleMst();
    Macaron::MacaronPageClock clock;
    clock.now = Common::Utility::DateUtil::Now();
    if (event) {
        clock.eventStart = event->eventStartTime;
        clock.eventEnd = event->eventEndTime;
    } else {
        // With no event the start is the latest time and the end the earliest, a range that no
        // current time can fall into.
        clock.eventStart = Solvane::DateTime::MaxValue();
        clock.eventEnd = Solvane::DateTime::MinValue();
    }
    // Without a model, or without a current mission, the matching clock fields keep their defaults
    // and the state rests on the event's dates.
    if (model) {
        clock.isClear = model->Missions.IsClear;
        clock.missionNextTime = model->Missions.MissionNextTime;
        if (const auto current = model->CurrentMission()) {
            clock.releaseStart = current->ReleaseStartTime;
            clock.releaseEnd = current->ReleaseEndTime;
        }
    }
    showPageState(clock);
    Extensions::ActionExtension::SafeCall(onFinished);
}

// Applies a state to the widgets and then reports it through onPageState, so the listener runs
// when this page is already switched over. The overlay and the chance-time button are set for
// every state, while the groups depend on the case.
void UIEventMacaronView::showPageState(const Macaron::MacaronPageClock& clock) {
    using Macaron::MacaronPageState;
    using Localizer::LocalizeUtil;
    const auto& event = Core::Manager::DataManager::Instance().GetEventCycleMst();
    const std::string komaName = event ? event->komaName : std::string();
    const MacaronPageState state = clock.State();
    const bool over = state == MacaronPageState::Over;
    UI::SetActiveIfPresent(eventFinishedImage, over);
    if (buttonChanceTime) {
        buttonChanceTime->SetInteractable(!over);
    }
    switch (state) {
        case MacaronPageState::Over:
            // An event that ends with missions still open keeps its mission panel under the
            // overlay; only a cleared set swaps the panel for the comment and a full gauge.
            if (clock.isClear) {
                UI::SetActiveIfPresent(objSpMissionBlock, false);
                UI::SetActiveIfPresent(countUpObject.Root, false);
                UI::SetActiveIfPresent(objWaitOpen, true);
                UI::SetActiveIfPresent(objNormal, false);
                UI::SetTextIfPresent(textClearedComment, LocalizeUtil::GetString("PrefabPreGame_0011"));
                setProgressSlider(1.0f);
            }
            break;
        case MacaronPageState::Open:
            UI::SetActiveIfPresent(objWaitOpen, false);
            UI::SetActiveIfPresent(objNormal, true);
            break;
        case MacaronPageState::FreePlay:
            showFreePlay();
            UI::SetTextIfPresent(textClearedComment, LocalizeUtil::GetString("PrefabPreGame_0013", komaName));
            break;
        case MacaronPageState::Waiting:
            // Waiting for the next mission looks like free play and sets isFreePlay too; only the
            // comment differs, giving the time of the next mission.
            showFreePlay();
            UI::SetTextIfPresent(textClearedComment,
                                 LocalizeUtil::GetString("PrefabPreGame_0012",
                                                         clock.missionNextTime.ToString("M/d HH:mm"),
                                                         komaName));
            break;
    }
    if (onPageState) {
        onPageState(state);
    }
}

void UIEventMacaronView::showFreePlay() {
    // Nothing in this class clears this flag, so once set it holds for the view's life.
    // OnClickSkip and PlayPreparation read it to keep the count hidden.
    isFreePlay = true;
    UI::SetActiveIfPresent(objWaitOpen, true);
    UI::SetActiveIfPresent(objNormal, false);
    UI::SetActiveIfPresent(objSpMissionBlock, false);
    UI::SetActiveIfPresent(countUpObject.Root, false);
    UI::SetActiveIfPresent(objFreePlay, true);
    // Fills the gauge, and the count too if playingMissinNo still names a row. After a skip this
    // does nothing, so the last row's real progress stays on show.
    setProgressSlider(1.0f);
}

// Gives null for an index outside the list, which is how the count-up notices that it has passed
// the last row. The pointer goes into macaronData and is valid only until Init replaces the list.
const Macaron::MacaronMissionData* UIEventMacaronView::row(std::int32_t index) const {
    const auto& rows = macaronData.MissionList;
    return index >= 0 && index < static_cast<std::int32_t>(rows.size()) ? &rows[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

void UIEventMacaronView::setMissionTexts(const Macaron::MacaronMissionData& mission) {
    UI::SetTextIfPresent(textMissionInfo, mission.Description);
    UI::SetTextIfPresent(textMissionNo, std::to_string(mission.MissionNo));
    UI::SetTextIfPresent(rewardCount, "×" + std::to_string(mission.RewardItemNum));
}

void UIEventMacaronView::setUIMission(const Macaron::MacaronMissionData& mission) {
    setMissionTexts(mission);
    setTotal(isBroughtForward && isSkipAnim ? mission.ProgressAfter : mission.ProgressBefore);
    UI::SetTextIfPresent(countUpObject.TextMax, "/" + std::to_string(mission.ProgressMax));
    setGauge(MacaronPageTexts::GaugeTo(mission.ProgressBefore, mission.ProgressMax));
}

void UIEventMacaronView::setUISpMission() {
    const auto& sp = macaronData.SpMission;
    const auto& rewards = sp.listRewardItemId;
    // The index moves on after each complete group and can pass the last reward. The return comes
    // before the icons are touched, so both the picture and the lit steps stay as they were.
    if (playingSpMissionRewradAnimNo < 0 || playingSpMissionRewradAnimNo >= static_cast<std::int32_t>(rewards.size())) {
        return;
    }
    const auto& reward = rewards[static_cast<std::size_t>(playingSpMissionRewradAnimNo)];
    if (auto* face = showMacaronViewReward(imageSpMissionRewardItem, transCardSp, cardBaseSp, reward.ItemId,
                                           reward.CardId)) {
        face->SetActiveLv(false);
    }
    for (std::size_t i = 0; i < listSpProgressIcon.size(); ++i) {
        if (listSpProgressIcon[i]) {
            // SpBefore is a count and i an index, so the strict comparison lights exactly the
            // first SpBefore icons: 2 lights icons 0 and 1, and 0 lights none.
            listSpProgressIcon[i]->SetEnabled(static_cast<std::int32_t>(i) < sp.SpBefore);
        }
    }
}

// Counts the icons that are enabled now rather than reading spMissionNo, so a step lit by the
// routine counts as soon as its bounce begins. Empty icon references are passed over.
std::int32_t UIEventMacaronView::LitSteps() const {
    return static_cast<std::int32_t>(std::count_if(listSpProgressIcon.begin(), listSpProgressIcon.end(),
                                                   [](const auto& icon) { return icon && icon->Enabled(); }));
}

void UIEventMacaronView::setTotal(std::int32_t total) {
    UI::SetTextIfPresent(countUpObject.TextTotal, std::to_string(total));
}

void UIEventMacaronView::setGauge(float progress) {
    if (rectGauge) {
        // The fill is sized by its right anchor: 0.5 stretches it over half of its ground.
        // Clamping keeps a count above the goal from running past the edge.
        rectGauge->SetAnchorMax({std::clamp(progress, 0.0f, 1.0f), 1.0f});
    }
}

void UIEventMacaronView::PlayGuageAnim() {
    if (isSkipAnim) {
        return;
    }
    // Past the last row, or with no rows at all, completion is called directly and ends the
    // count-up, so the skip cover does not stay up.
    const auto* mission = row(playingMissinNo);
    if (!mission) {
        completeProgressSlider();
        return;
    }
    UI::SetActiveIfPresent(objSkipCover, true);
    UI::SetActiveIfPresent(countUpObject.Root, true);
    // The tween waits out its delay before moving, so the starting count is written here for the
    // panel to show meanwhile.
    setTotal(mission->ProgressBefore);
    UI::SetTextIfPresent(countUpObject.TextMax, "/" + std::to_string(mission->ProgressMax));
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMacaronFill);
    // The tween's callbacks can run after the view is gone, so they hold a Ref and test it instead
    // of using this.
    const Engine::Ref<UIEventMacaronView> self(this);
    Engine::TweenOptions options;
    options.time = missionProgressSliderAnimTime;
    options.delay = missionProgressSliderAnimDelay;
    options.onComplete = [self] {
        if (self) {
            self->completeProgressSlider();
        }
    };
    Engine::Tweens::Value(
        GetSceneObject(), MacaronPageTexts::GaugeFrom(mission->ProgressBefore, mission->ProgressMax),
        MacaronPageTexts::GaugeTo(mission->ProgressAfter, mission->ProgressMax),
        [self](float progress) {
            if (self) {
                self->setProgressSlider(progress);
            }
        },
        std::move(options));
}

void UIEventMacaronView::setProgressSlider(float progress) {
    // A skip does not stop a running tween. This test keeps its remaining steps from pulling the
    // gauge back from the final value.
    if (isSkipAnim) {
        return;
    }
    if (const auto* mission = row(playingMissinNo)) {
        setTotal(MacaronPageTexts::CountAt(progress, mission->ProgressMax));
    }
    setGauge(progress);
}

void UIEventMacaronView::completeProgressSlider() {
    const auto* mission = row(playingMissinNo);
    if (mission) {
        // Writes the exact final count in place of the one derived from the gauge. It comes before
        // the skip test without harm, since a skip has already moved playingMissinNo to the last
        // row, whose final count is the one on show.
        setTotal(mission->ProgressAfter);
    }
    if (isSkipAnim) {
        return;
    }
    // A row that was not cleared is where the play stopped, so no later row is run and the panel
    // stays on it.
    if (!mission || !mission->isClear) {
        endCountUp();
        return;
    }
    StartRoutine(clearedRowRoutine(Engine::Ref<UIEventMacaronView>(this)));
}

// Static with a Ref because the view may be destroyed during a wait; self is tested after each one
// before use. A cleared row takes 0.8 s for its mark and 0.25 s for its step, 1.05 s together, or
// 1.75 s when the reward's highlight adds 0.7 s.
Engine::Routine UIEventMacaronView::clearedRowRoutine(Engine::Ref<UIEventMacaronView> self) {
    UI::SetActiveIfPresent(self->clearRewardAnim, true);
    co_yield Engine::WaitForSeconds{timeClearAnimWait};
    if (!self) {
        co_return;
    }
    UI::SetActiveIfPresent(self->clearRewardAnim, false);
    if (self->isSkipAnim) {
        co_return;
    }
    co_yield spMissionRoutine(self);
    // A skip during the step has already put playingMissinNo on the last row; going on would push
    // it past the end and start another run.
    if (!self || self->isSkipAnim) {
        co_return;
    }
    // A cleared row moves the panel on: to the next row's run, or to the page state after the last.
    ++self->playingMissinNo;
    self->isBroughtForward = true;
    // Hidden while the panel changes rows; PlayGuageAnim shows it again only if there is a next
    // row.
    UI::SetActiveIfPresent(self->countUpObject.Root, false);
    self->nextMissionView();
    self->PlayGuageAnim();
}

Engine::Routine UIEventMacaronView::spMissionRoutine(Engine::Ref<UIEventMacaronView> self) {
    const auto steps = static_cast<std::int32_t>(self->listSpProgressIcon.size());
    // An index that matches no icon starts the group over and lights nothing for this row, which
    // also covers an empty icon list.
    if (self->spMissionNo < 0 || self->spMissionNo >= steps) {
        self->spMissionNo = 0;
        co_return;
    }
    if (const auto& icon = self->listSpProgressIcon[static_cast<std::size_t>(self->spMissionNo)]) {
        icon->SetEnabled(true);
        Engine::TweenOptions bounce;
        bounce.time = spStepAnimTime;
        Engine::Tweens::PunchScale(icon->GetSceneObject(), {0.3f, 0.3f, 0.0f}, std::move(bounce));
    }
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeRankUp);
    co_yield Engine::WaitForSeconds{spStepAnimTime};
    if (!self || self->isSkipAnim) {
        co_return;
    }
    // With five icons, lighting index 3 makes this 4 and the group goes on; lighting index 4 makes
    // it 5, so the group is complete and the reward follows.
    if (++self->spMissionNo < steps) {
        co_return;
    }
    // The group of five is complete: its reward is highlighted, then the next group's shows.
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
    UI::SetActiveIfPresent(self->objSpMissionRewardBg, true);
    self->spMissionNo = 0;
    co_yield Engine::WaitForSeconds{spMissionRewardAnimTime};
    if (!self || self->isSkipAnim) {
        co_return;
    }
    UI::SetActiveIfPresent(self->objSpMissionRewardBg, false);
    // setUISpMission lights icons by SpBefore, so it must be zero before the next group is drawn.
    self->macaronData.SpMission.SpBefore = 0;
    ++self->playingSpMissionRewradAnimNo;
    self->setUISpMission();
}

void UIEventMacaronView::nextMissionView() {
    if (const auto* next = row(playingMissinNo)) {
        setUIMission(*next);
    } else {
        SetEventFinishedImageEnabled(nullptr);
    }
}

void UIEventMacaronView::endCountUp() {
    UI::SetActiveIfPresent(objSkipCover, false);
    ActivityHideObject(true);
}

void UIEventMacaronView::OnClickSkip() {
    const auto& rows = macaronData.MissionList;
    if (!rows.empty()) {
        playingMissinNo = static_cast<std::int32_t>(rows.size()) - 1;
        const auto& last = rows.back();
        // Draws the last row with its count before the play; the next call then overwrites count
        // and gauge with the final ones. Both must come before isSkipAnim is set, because
        // setProgressSlider ignores calls after that.
        setUIMission(last);
        // A final count of 30 out of 40 gives 0.75; a goal of zero is shown as a full gauge, which
        // avoids dividing by zero.
        setProgressSlider(last.ProgressMax > 0
                              ? static_cast<float>(last.ProgressAfter) / static_cast<float>(last.ProgressMax)
                              : 1.0f);
    }
    // The extra block jumps to the group the play ended in, with its last listed reward.
    auto& sp = macaronData.SpMission;
    spMissionNo = sp.SpAfter;
    // setUISpMission reads SpBefore, so the steps after the play are copied into it to be lit at
    // once.
    sp.SpBefore = sp.SpAfter;
    // Three listed rewards give index 2. An empty list gives 0 rather than -1, and setUISpMission
    // then returns without drawing.
    playingSpMissionRewradAnimNo = std::max(0, static_cast<std::int32_t>(sp.listRewardItemId.size()) - 1);
    setUISpMission();
    UI::SetActiveIfPresent(objSpMissionRewardBg, false);
    UI::SetActiveIfPresent(clearRewardAnim, false);
    isSkipAnim = true;
    SetEventFinishedImageEnabled(nullptr);
    endCountUp();
    // Read only after the page state was applied, since that call may just have turned free play
    // on and hidden the count.
    if (!isFreePlay) {
        UI::SetActiveIfPresent(countUpObject.Root, true);
    }
}

void UIEventMacaronView::PlayPreparation(bool isActivity) {
    UI::SetActiveIfPresent(objBonusStageBlock, isActivity);
    if (isFreePlay) {
        UI::SetActiveIfPresent(objFreePlay, isActivity);
    } else {
        UI::SetActiveIfPresent(countUpObject.Root, isActivity);
        UI::SetActiveIfPresent(objSpMissionBlock, isActivity);
        SetEventFinishedImageEnabled(nullptr);
    }
    if (!isActivity) {
        return;
    }
    const auto& rows = macaronData.MissionList;
    if (!rows.empty()) {
        // After a cleared last row the index stands one past the end, so it is brought back to a
        // real row. Only texts are rewritten here, replacing a bonus stage's title and number.
        playingMissinNo = static_cast<std::int32_t>(rows.size()) - 1;
        setMissionTexts(rows.back());
    }
    refreshBonusInfo();
    SetEventFinishedImageEnabled(nullptr);
}

void UIEventMacaronView::ActivityHideObject(bool shown) {
    UI::SetActiveIfPresent(nodeHide, shown);
}

}  // namespace Brevant::Scenes::Events
