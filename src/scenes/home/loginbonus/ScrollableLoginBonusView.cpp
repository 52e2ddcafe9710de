/*
 * Fills the sheet and leads the player to today's reward. Initialize creates a cell for each day
 * and keeps the strip hidden until their loads have ended; showStrip then jumps to the last day,
 * moveLeft scrolls back to today, and PlayGotAnimation starts the cell's animation, which opens
 * the popup. Closing the popup calls onGotPresentEvent. Skip cuts this short by going straight to
 * today's popup, and a strip without today's day calls onGotPresentEvent at once.
 */
#include "scenes/home/loginbonus/ScrollableLoginBonusView.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/home/loginbonus/LoginBonusItem.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CenterOnChild.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {

using Localizer::LocalizeUtil;

void ScrollableLoginBonusView::Initialize(const Campaign& campaign, const LoginBonusRewardData& data,
                                          std::function<void()> onGot) {
    onGotPresentEvent = std::move(onGot);
    // Scaled to zero rather than deactivated, the row stays active while its cells load their
    // pictures.
    if (contentRoot) {
        contentRoot->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    todaysSerialNo = data.todaysSerial;
    if (title) {
        title->SetText(data.title);
    }
    // A normal campaign clears the text, so nothing from the template remains.
    if (labelAttension) {
        labelAttension->SetText(campaign.displayType == Campaign::DisplayTypeNormal
                                    ? std::string()
                                    : LocalizeUtil::GetString(
                                          Solvane::CompositeFormat::Format(AttensionLabel, campaign.loginBonusMstId)));
    }
    if (labelTerm) {
        labelTerm->SetText(LocalizeUtil::GetString(TermLabel, campaign.startTime.ToLocalTime().ToString(TermFormat),
                                                   campaign.endTime.ToLocalTime().ToString(TermFormat)));
    }
    if (backGround) {
        backGround->ReplaceTexture(UI::TextureType::LoginBonusBG, data.loginBonusID);
    }
    const auto cell = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ItemPrefabPath);
    if (!cell) {
        Debug::LogError(std::string("ScrollableLoginBonusView: no ") + ItemPrefabPath);
    }
    auto shared = std::make_shared<const Campaign>(campaign);
    // Without the cell template the loop has no days to go through, and the sheet still opens and
    // can be closed.
    for (const auto& reward : cell ? data.rewardList : std::vector<LoginBonusRewardData::Reward>{}) {
        auto* item = cell->Instantiate(contentRoot.Get())->GetComponent<LoginBonusItem>();
        if (!item) {
            continue;
        }
        bonusItemList.emplace_back(item);
        item->OnReceivedPopupClosed = [self = Engine::Ref<ScrollableLoginBonusView>(this)] {
            if (self) {
                Extensions::ActionExtension::SafeCall(self->onGotPresentEvent);
            }
        };
        item->UpdateDisplay(reward, todaysSerialNo, shared, [self = Engine::Ref<ScrollableLoginBonusView>(this)] {
            if (self) {
                self->onLoaded();
            }
        });
    }
    if (objNormalBlock && campaign.displayType != Campaign::DisplayTypeNormal) {
        objNormalBlock->SetActive(false);
    }
    if (shareButton) {
        shareButton->GetSceneObject()->SetActive(campaign.IsShare());
    }
    // With no cells, no load will ever report back, so the strip is shown from here.
    if (bonusItemList.empty()) {
        showStrip();
    }
}

// With seven cells the seventh report shows the strip. A load that ended without a picture counts
// too, so a missing picture does not hold up the sheet.
void ScrollableLoginBonusView::onLoaded() {
    if (++loadedCount == bonusItemList.size()) {
        showStrip();
    }
}

void ScrollableLoginBonusView::showStrip() {
    if (stripShown) {
        return;
    }
    stripShown = true;
    if (tweenScale) {
        tweenScale->Reset();
        tweenScale->PlayForward();
    }
    if (contentRoot) {
        contentRoot->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (todaysIndex() < 0 || !centerOnChild) {
        // Nothing to receive today: the sheet is only to be read and closed.
        Extensions::ActionExtension::SafeCall(onGotPresentEvent);
        return;
    }
    centerOnChild->Init();
    setSkipUsable(true);
    // The handler is set before the jump, since the jump may finish within the call.
    centerOnChild->onFinished = [self = Engine::Ref<ScrollableLoginBonusView>(this)] {
        if (self) {
            self->scrollCroutine = self->StartRoutine(moveLeft(self));
        }
    };
    // The jump goes to the last day, index 6 of seven, so that the player sees the whole strip
    // pass on the way back to today.
    centerOnChild->CenterOnNoAnim(static_cast<int>(bonusItemList.size()) - 1);
}

Engine::Routine ScrollableLoginBonusView::moveLeft(Engine::Ref<ScrollableLoginBonusView> self) {
    co_yield Engine::WaitForSeconds{self->waitTimeRight};
    // The view may have been destroyed during the wait.
    if (!self || !self->centerOnChild) {
        co_return;
    }
    self->centerOnChild->SetUIDuration(self->durationMoveLeft);
    // This replaces the handler that started this routine; otherwise the end of this scroll would
    // start it again.
    self->centerOnChild->onFinished = [self] {
        if (self) {
            self->PlayGotAnimation();
        }
    };
    self->centerOnChild->CenterOn(self->todaysIndex());
}

void ScrollableLoginBonusView::PlayGotAnimation() {
    if (centerOnChild) {
        // Cleared so that a later centring does not play the animation again.
        centerOnChild->onFinished = nullptr;
        centerOnChild->SetUIDuration(SettledDuration);
    }
    if (LoginBonusItem* today = TodaysItem()) {
        today->Play();
    }
    // From here the animation opens the popup, and a skip would open it a second time.
    setSkipUsable(false);
}

void ScrollableLoginBonusView::OnClickSkip() {
    if (!buttonSkip || !buttonSkip->Interactable()) {
        return;
    }
    // The routine may still be waiting to scroll, and would move the strip under the popup.
    scrollCroutine.Stop();
    if (centerOnChild) {
        // Cleared before the jump, whose end would otherwise start moveLeft or the animation.
        centerOnChild->onFinished = nullptr;
        centerOnChild->CenterOnNoAnim(todaysIndex());
        centerOnChild->SetUIDuration(SettledDuration);
    }
    setSkipUsable(false);
    if (LoginBonusItem* today = TodaysItem()) {
        // The popup is opened directly, without the stamp's animation and its event.
        today->OnShowPopup();
    }
}

// Looks for today by the day's number and not by position, as numbers need not match indexes. The
// first match wins, and -1 means that the strip has no cell for today.
int ScrollableLoginBonusView::todaysIndex() const {
    for (std::size_t i = 0; i < bonusItemList.size(); ++i) {
        if (bonusItemList[i] && bonusItemList[i]->RewardRow().serialNo == todaysSerialNo) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

LoginBonusItem* ScrollableLoginBonusView::TodaysItem() const {
    const int index = todaysIndex();
    return index < 0 ? nullptr : bonusItemList[static_cast<std::size_t>(index)].Get();
}

void ScrollableLoginBonusView::setSkipUsable(bool usable) {
    if (buttonSkip) {
        buttonSkip->SetInteractable(usable);
    }
}

}  // namespace Brevant::Scenes::Home
