/*
 * Draws the pre-game screen by passing state to its parts: the top mission panel, the header with
 * gold and jewel, the boost item strip, the helper slot, the centre buttons and the timed chance
 * block. Balances are read from the shared account when a call needs them, while selectTotalGold
 * and selectTotalJewel remember what the header last counted to, so InitBoostItemView has to run
 * before items are selected or deselected. Many parts are optional and skipped when absent.
 * Methods that take a finish action for a motion still run it when the part or motion is absent,
 * so a chained flow goes on.
 */
#include "scenes/pregame/ScenePreGameView.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/ServerTime.h"
#include "player/DataManager.h"
#include "scenes/pregame/panel/UIPreGameController.h"

namespace Brevant::App::PreGame {
namespace {

using ConsumeType = PuzzleItem::ConsumeType;

ClientData::User& account() {
    return Core::Manager::DataManager::Instance().User();
}

// What is left of `held` once `price` is paid; none when the price is above it.
std::optional<std::uint64_t> leftAfter(std::uint64_t held, std::int32_t price) {
    // A negative price counts as zero, so it can't wrap into a huge unsigned cost. Holding 100, a
    // price of 100 gives 0 and a price of 101 gives nullopt, which lets callers tell "spent to
    // nothing" from "can't pay".
    const auto cost = static_cast<std::uint64_t>(price > 0 ? price : 0);
    return held >= cost ? std::optional(held - cost) : std::nullopt;
}

}  // namespace

void ScenePreGameView::InitBoostItemView(const SelectablePuzzleItems& items,
                                         Define::GameDefine::GameMode gameMode,
                                         UIPuzzleBoostItemView::SelectHandler selectItem) {
    boostItemView->Init(items, gameMode);
    boostItemView->SetOnSelectItem(std::move(selectItem));
    // The starting points of the header's count animations: with nothing selected yet, the figures
    // shown are the full balances.
    selectTotalGold = account().Gold;
    selectTotalJewel = account().JewelTotal();
}

// The totals are for the whole selection, not just this item, because they are taken from the full
// balance. With 1000 gold, a total of 300 counts 1000 down to 700; a next pick that raises the
// total to 500 counts 700 down to 500. Only the currency the item prefers moves in the header; an
// item of another type changes only the strip.
void ScenePreGameView::SetSelectedItem(PuzzleItem& item, SelectablePuzzleItems& items, std::int32_t totalGold,
                                       std::int32_t totalJewel) {
    if (item.SelectTypePreferentially() == ConsumeType::Gold) {
        const auto left = leftAfter(account().Gold, totalGold);
        if (left) {
            header->UpdateDisplayingGoldValueWithCountDown(selectTotalGold, *left, nullptr);
        } else {
            // The total is above the balance, so the header jumps to 0 without a count. The
            // remembered figure becomes 0 too, and a later deselection counts up from there.
            header->UpdateDisplayingGoldValueDirectly(0);
        }
        selectTotalGold = left.value_or(0);
    } else if (item.SelectTypePreferentially() == ConsumeType::Jewel) {
        const auto left = leftAfter(account().JewelTotal(), totalJewel);
        if (left) {
            header->UpdateDisplayingJewelValueWithCountDown(selectTotalJewel, *left, nullptr);
        } else {
            header->UpdateDisplayingJewelValue(0);
        }
        selectTotalJewel = left.value_or(0);
    }
    boostItemView->SetSelect(item, true);
    boostItemView->UpdateView(items, static_cast<std::uint64_t>(totalGold > 0 ? totalGold : 0));
}

void ScenePreGameView::SetDeselectedItem(PuzzleItem& item, SelectablePuzzleItems& items) {
    const auto refresh = [&] {
        boostItemView->SetSelect(item, false);
        boostItemView->UpdateView(items, static_cast<std::uint64_t>(std::max(items.CalculatePriceGold(), 0)));
    };
    refresh();
    // Both currencies are worked out again from what items now cost, whichever one the item used.
    // A remaining selection that is still too dear gives 0, so the header stays there until enough
    // has been taken off.
    const std::uint64_t gold = leftAfter(account().Gold, items.CalculatePriceGold()).value_or(0);
    header->UpdateDisplayingGoldValueWithCountUp(selectTotalGold, gold, nullptr);
    selectTotalGold = gold;
    const std::uint64_t jewel = leftAfter(account().JewelTotal(), items.CalculatePriceJewel()).value_or(0);
    header->UpdateDisplayingJewelValueWithCountUp(selectTotalJewel, jewel, nullptr);
    selectTotalJewel = jewel;
    refresh();
}

// The marks to clear are found through GetSelection, so call this while the items are still in the
// selection; one dropped earlier would keep its lit mark.
void ScenePreGameView::SetSelectItemCancel(SelectablePuzzleItems& items) {
    showSelection(items, false);
}

void ScenePreGameView::SetSelectAllItem(SelectablePuzzleItems& items) {
    showSelection(items, true);
}

void ScenePreGameView::showSelection(SelectablePuzzleItems& items, bool lit) {
    for (const auto& item : items.GetSelection()) {
        boostItemView->SetSelect(*item, lit);
    }
    boostItemView->UpdateView(items, static_cast<std::uint64_t>(std::max(items.CalculatePriceGold(), 0)));
}

// At most one of the two buttons is active afterwards; a type that is neither challenge nor start
// hides both.
void ScenePreGameView::SetCenterButton(CenterButtonType type) {
    centerBtnType = type;
    if (challengeButton) {
        challengeButton->GetSceneObject()->SetActive(type == CenterButtonType::challenge);
    }
    if (startButton) {
        startButton->GetSceneObject()->SetActive(type == CenterButtonType::start);
    }
}

void ScenePreGameView::SetFollowerBoostText(std::int32_t totalBoost) {
    followerBoostShown = totalBoost;
    // Any total other than zero, a negative one included, lights the boost icon. The text is
    // written for zero as well.
    SwitchBoostIcon(totalBoost != 0);
    if (followerBoostText) {
        followerBoostText->SetText(Localizer::LocalizeUtil::GetString("FollowerBoost_0011", totalBoost));
    }
}

// With no top panel there is no jump to wait for, so onEnd runs at once.
void ScenePreGameView::JumpMission(std::int32_t spot, std::function<void()> onEnd) {
    if (topUI) {
        topUI->JumpMission(spot, std::move(onEnd));
        return;
    }
    Extensions::ActionExtension::SafeCall(onEnd);
}

void ScenePreGameView::ActivityBoostItemView(bool isActivity) {
    if (boostItemView) {
        boostItemView->SetVisible(isActivity);
    }
}

void ScenePreGameView::SetTapEnableItems(bool value) {
    if (boostItemView) {
        boostItemView->IsTapEnable = value;
    }
}

void ScenePreGameView::setActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace Brevant::App::PreGame

namespace Brevant::App::PreGame {

void ScenePreGameView::DispayTop(std::shared_ptr<ClientData::Music> selected, bool isSecret,
                                 GameMode gameMode, Define::GameDefine::StageType stageType,
                                 const ClientData::Mission::MusicMissions* built) {
    if (topUI) {
        topUI->SetVisible(true);
        topUI->Init(std::move(selected), isSecret, gameMode, stageType, built);
    }
    SetMissionMode(isSecret, gameMode);
    SetHeader();
}

void ScenePreGameView::ActivePreGameUI(bool isActive) {
    if (topUI) {
        topUI->SetVisible(isActive);
    }
    if (header) {
        header->GetSceneObject()->SetActive(isActive);
    }
}

void ScenePreGameView::SetHeader() {
    if (!header) {
        return;
    }
    header->GetSceneObject()->SetActive(true);
    header->Init(false);
    header->UpdateDisplayingGoldValueDirectly(account().Gold);
}

void ScenePreGameView::OnHeartPurchased(Action onFinish) {
    if (header) {
        header->OnHeartPurchased = std::move(onFinish);
    }
}

void ScenePreGameView::OnJewelChanged(Action onFinish) {
    if (!header) {
        return;
    }
    // The handler holds the header itself rather than this view. The caller's action runs first,
    // so a balance it changes is already in the figure drawn after it; the check covers a header
    // that has gone by the time the handler runs.
    header->OnJewelChanged = [target = header, onFinish = std::move(onFinish)] {
        Extensions::ActionExtension::SafeCall(onFinish);
        if (target) {
            target->UpdateDisplayingJewelValue(account().JewelTotal());
        }
    };
}

// The label follows gameMode, while the badges follow isSecret first. For Extra with isSecret set,
// the label is the extra one but only the secret badge shows. Exactly one of the three badges is
// turned on, and a mode outside the three branches keeps the label it had.
void ScenePreGameView::SetMissionMode(bool isSecret, GameMode gameMode) {
    bool isExtra = false;
    const auto label = [this](const char* key) {
        if (textModeMission) {
            textModeMission->SetText(Localizer::LocalizeUtil::GetString(key));
        }
    };
    if (gameMode == GameMode::Mission) {
        label("PreGame_0008");
    } else if (gameMode == GameMode::Secret) {
        label("PreGame_0007");
    } else if (gameMode == GameMode::Extra) {
        label("PreGame_0065");
        isExtra = true;
    }
    setActive(modeMusicMission, !isSecret && !isExtra);
    setActive(modeSecretMission, isSecret);
    setActive(modeExtraMission, isExtra && !isSecret);
}

// Call it after SetMissionMode, which turns one of the three other badges on again.
void ScenePreGameView::DisplaySocreAttackView() {
    if (topUI) {
        topUI->DisplaySocreAttackView();
    }
    setActive(modeMusicMission, false);
    setActive(modeSecretMission, false);
    setActive(modeExtraMission, false);
    setActive(modeScoreAttack, true);
}

void ScenePreGameView::SetCenterMessageSprite(MessageImageType imageType) {
    // A negative value turns into a very large index here, so the size check below rejects it
    // along with those past the end; the old sprite then stays.
    const auto index = static_cast<std::size_t>(imageType);
    if (centerButtonMessageImage && index < centerButtonSpriteList.size()) {
        centerButtonMessageImage->SetSprite(centerButtonSpriteList[index]);
    }
}

void ScenePreGameView::SetChallengeBtnEnable(bool enable) {
    if (challengeButton) {
        challengeButton->SetEnabled(enable);
    }
}

void ScenePreGameView::SetChallengeBtnInteractable(bool interactable) {
    if (challengeButton) {
        challengeButton->SetInteractable(interactable);
    }
}

void ScenePreGameView::SetStartBtnEnabled(bool enabled) {
    if (startButton) {
        startButton->SetEnabled(enabled);
    }
}

void ScenePreGameView::popButton(const Engine::Ref<UI::PopUpAnimeParameter>& anim,
                                 Engine::SceneObject* button, bool isIn, Action onFinish) {
    // A hidden button has no motion to show, so the action runs right away instead of waiting for
    // an end.
    if (!button || !button->ActiveInHierarchy() || !anim) {
        Extensions::ActionExtension::SafeCall(onFinish);
        return;
    }
    // The end action is set before the start, so a motion that ends at once still finds it. It is
    // copied, not moved, because the branch below needs it when nothing starts.
    anim->SetOnEnd(onFinish);
    // A template without the motion has nothing to wait for.
    if (!anim->StartAnim(isIn ? AnimType::In : AnimType::Out, 0)) {
        // Cleared before the direct call, so a later motion on the same object can't run this
        // action a second time.
        anim->SetOnEnd(nullptr);
        Extensions::ActionExtension::SafeCall(onFinish);
    }
}

void ScenePreGameView::StartBtnAnim(bool isIn, Action onFinish) {
    popButton(startButtonAnim, startButton ? startButton->GetSceneObject() : nullptr, isIn,
              std::move(onFinish));
}

void ScenePreGameView::StartChallengeBtnAnim(bool isIn, Action onFinish) {
    popButton(challengeButtonAnim, challengeButton ? challengeButton->GetSceneObject() : nullptr, isIn,
              std::move(onFinish));
}

// Two motions start together, but onFinish hangs on the team edit one alone; the bottom menu's end
// only plays the tutorial motion of the strip. Without a team edit motion, onFinish runs at once,
// even if the menu is still moving.
void ScenePreGameView::StartReadyMenuAnim(bool isIn, SelectablePuzzleItems* selectPuzzleItem,
                                          Action onFinish) {
    Action menuEnd;
    if (isIn) {
        auto& data = Core::Manager::DataManager::Instance();
        const auto& cached = data.GetMissions().CacheMusic;
        const bool tutorial = cached && !data.Tutorial().IsTutorialStageEnd;
        if (boostItemView) {
            boostItemView->SetActiveTutorial(tutorial);
        }
        if (tutorial && cached->MissionId() == 5 && selectPuzzleItem && boostItemView) {
            // Prices are made free before the selection is lit, because SetSelectAllItem hands the
            // strip the gold total as it stands at that moment.
            selectPuzzleItem->UpdateToFreeForTutorial();
            SetSelectAllItem(*selectPuzzleItem);
            boostItemView->CheckTutorialAnim();
            menuEnd = [strip = boostItemView] {
                if (strip) {
                    strip->PlayAnimTutorial();
                }
            };
        }
    }
    const AnimType type = isIn ? AnimType::In : AnimType::Out;
    if (buttomMenuAnim) {
        // Set even when menuEnd is empty, as it is on the way out, so that a tutorial action left
        // from an earlier entry doesn't run again.
        buttomMenuAnim->SetOnEnd(menuEnd);
        buttomMenuAnim->StartAnim(type, 0);
    }
    if (!teamEditRootAnim) {
        Extensions::ActionExtension::SafeCall(onFinish);
        return;
    }
    teamEditRootAnim->SetOnEnd(onFinish);
    if (!teamEditRootAnim->StartAnim(type, 0)) {
        teamEditRootAnim->SetOnEnd(nullptr);
        Extensions::ActionExtension::SafeCall(onFinish);
    }
}

void ScenePreGameView::ActivityMissionBtnGroup(bool isActivity) {
    setActive(musicMissionButton, isActivity);
    setActive(secretMissionButton, isActivity);
}

// Shows exactly one of the two mission buttons, whereas ActivityMissionBtnGroup shows or hides
// both together.
void ScenePreGameView::ActivitySecretMission(bool isActivity) {
    setActive(secretMissionButton, isActivity);
    setActive(musicMissionButton, !isActivity);
}

void ScenePreGameView::ActivityFollowerBoost(
    bool isActivity,
    const std::shared_ptr<Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes>& boostList) {
    setActive(followerBoostButton, isActivity);
    // Without a list the button may still appear, with the text and icon it had before.
    if (isActivity && boostList) {
        SetFollowerBoostText(boostList->selectCheeringBoostCount.totalBoost);
    }
}

void ScenePreGameView::SwitchBoostIcon(bool isOn) {
    setActive(BoostUpObject, isOn);
    setActive(BoostOn, isOn);
    setActive(BoostOff, !isOn);
}

void ScenePreGameView::SetTeamEditHelper(const std::shared_ptr<ClientData::Helper>& helper) {
    if (!helper) {
        return;
    }
    teamEditHelper = helper;
    if (!memberHelper) {
        return;
    }
    // The slot receives a raw pointer, so the Member is kept in a field to outlive this call. It
    // lasts until another helper replaces it.
    helperMember = std::make_shared<ClientData::Member>(*helper, false);
    memberHelper->SetMember(MemberSort{}, nullptr, helperMember.get(), false, true, 0);
    memberHelper->SetActiveScoreSlider(false);
}

void ScenePreGameView::SetMacaronBonusIconHelper(const std::shared_ptr<ClientData::Helper>& helper) {
    if (helper) {
        bonusIconHelper = helper;
    }
    if (helper && helperBonusIcon && helperBonusIconLarge) {
        ClientData::Member(*helper, false).SetEventBoostIcon(*helperBonusIcon, *helperBonusIconLarge);
    }
}

void ScenePreGameView::SetActiveChanceTime(bool isActive) {
    // A request to show is honoured only while a chance is running, so callers may pass true
    // without checking.
    setActive(objChanceTimeBlock, isActive && classDataChanceTime.isChance);
}

void ScenePreGameView::SetUIChanceTime(const ClassDataChanceTime& data) {
    // Stored first, because SetActiveChanceTime and countChanceTime both read the field rather
    // than the argument.
    classDataChanceTime = data;
    SetActiveChanceTime(data.isChance);
    if (data.isChance) {
        // Fills in the remaining time now, so the block doesn't wait for the next update to show
        // it.
        countChanceTime();
    }
}

std::string ScenePreGameView::ChanceTimeText(Solvane::TimeSpan left) {
    return std::to_string(left.Minutes()) + MinuteSuffix;
}

void ScenePreGameView::countChanceTime() {
    const Solvane::DateTime now = Solvane::Http::Util::ServerTime::Now();
    if (now >= classDataChanceTime.EndTime) {
        // The end time itself already counts as over. The flag has to be cleared before
        // SetUIChanceTime, which would otherwise call back into this method without end; clearing
        // it also stops the counting in OnUpdate.
        classDataChanceTime.isChance = false;
        SetUIChanceTime(classDataChanceTime);
    }
    timeCounter = classDataChanceTime.EndTime - now;
    if (textChanceTimeCount) {
        textChanceTimeCount->SetText(ChanceTimeText(timeCounter));
    }
}

void ScenePreGameView::OnUpdate() {
    if (classDataChanceTime.isChance) {
        countChanceTime();
    }
}

void ScenePreGameView::HideHomeButton() {
    if (homeButton && homeButton->ActiveSelf()) {
        homeButton->SetActive(false);
    }
}

void ScenePreGameView::SetStageIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (iamgeStageIcon) {
        iamgeStageIcon->SetSprite(std::move(sprite));
        iamgeStageIcon->GetSceneObject()->SetActive(true);
    }
}

void ScenePreGameView::SetOnMissionHelp(Action action) {
    if (topUI) {
        topUI->OnMissionHelp = std::move(action);
    }
}

void ScenePreGameView::SetOnSwitchMission(Action action) {
    if (topUI) {
        topUI->OnSwitchMission = std::move(action);
    }
}

// Without a top panel the answer is 0, which a caller can't tell from a real index of 0.
std::int32_t ScenePreGameView::SelectIndex() const {
    return topUI ? topUI->SelectIndex() : 0;
}

void ScenePreGameView::DisplayMissionView(const std::shared_ptr<ClientData::Mission::MissionBase>& mission) {
    if (topUI) {
        topUI->DisplayMissionView(mission);
    }
}

void ScenePreGameView::HideMissionView(Action onEnd) {
    if (topUI) {
        topUI->HideMissionVew(std::move(onEnd));
        return;
    }
    Extensions::ActionExtension::SafeCall(onEnd);
}

void ScenePreGameView::DisplayPreviousMissionView(ClientData::Music& music) {
    if (topUI) {
        topUI->DisplayPreviousMissionView(music);
    }
}

void ScenePreGameView::CheckLimitationUnit() {
    if (topUI) {
        topUI->CheckLimitationUnit();
    }
}

// Removes the actions set by SetOnMissionHelp and SetOnSwitchMission, so the panel no longer holds
// what they captured and can't run them after the view has gone.
void ScenePreGameView::OnDestroy() {
    if (topUI) {
        topUI->OnMissionHelp = nullptr;
        topUI->OnSwitchMission = nullptr;
    }
}

}  // namespace Brevant::App::PreGame
