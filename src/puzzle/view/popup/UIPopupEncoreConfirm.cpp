/*
 * Shows an offer that takes one answer and reports it through one of two callbacks. Creation
 * builds the contents, fills them and hands them to a popup frame whose buttons call back into the
 * popup. Yes may first pass through a jewel confirmation, while No ends the offer directly; both
 * finish in close, which marks the offer answered, drops the callbacks and closes the frame. The
 * shown offer is kept per session, and the opened flag stays set until destruction, so Current can
 * already be null while IsOpened is still true.
 */
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"

#include <string>
#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "puzzle/view/PuzzlePopupFlags.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Puzzle {
namespace {

using Extensions::ActionExtension;
using Localizer::LocalizeUtil;

struct ShownOfferState {
    Engine::Ref<UIPopupEncoreConfirm> popup;
};

Engine::Ref<UIPopupEncoreConfirm>& shownOffer() {
    return Engine::Session::Current().Get<ShownOfferState>().popup;
}

// Neither balance nor their sum wraps: a sum past the top can pay any price.
bool jewelsPay(uint64_t free, uint64_t paid, uint64_t price) {
    // The subtraction runs only when free is below price, so it cannot wrap. With 30 free, 80 paid
    // and a price of 100, the paid jewels need to cover 70 and do.
    return free >= price || paid >= price - free;
}

}  // namespace

UIPopupEncoreConfirm* UIPopupEncoreConfirm::Create(const Offer& offer, Action onYes, Action onCancel) {
    return Create(offer.pattern, offer.useJewels, offer.score, offer.weeklyHighScore, offer.price, offer.freeJewels,
                  offer.paidJewels, offer.tickets, std::move(onYes), std::move(onCancel));
}

UIPopupEncoreConfirm* UIPopupEncoreConfirm::Create(EDispPattern pattern, bool isCoinUse, uint64_t gameScore,
                                                   uint64_t weeklyHighScore, uint64_t needJewels,
                                                   uint64_t freeJewels, uint64_t compensationJewels,
                                                   int32_t hasTickets, Action onYes, Action onCancel) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(TemplatePath);
    Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    UIPopupEncoreConfirm* popup = nullptr;
    Engine::SceneObject* contents = content && popups ? content->Instantiate() : nullptr;
    if (contents) {
        popup = contents->GetComponent<UIPopupEncoreConfirm>();
    }
    // No frame owns the contents yet, so they are destroyed here. The caller hears of the failure
    // twice: its cancel action runs before Create returns, and the result is null.
    if (!popup || !popup->popUpView) {
        Debug::LogError(std::string("UIPopupEncoreConfirm: the offer cannot be shown from ") + TemplatePath);
        if (contents) {
            Engine::Destroy(contents);
        }
        ActionExtension::SafeCall(onCancel);
        return nullptr;
    }
    popup->init();
    popup->popUpView->Init(pattern, isCoinUse, gameScore, weeklyHighScore, freeJewels, compensationJewels,
                           needJewels, hasTickets);
    popup->offer_ = {pattern, isCoinUse, gameScore, weeklyHighScore, needJewels, freeJewels, compensationJewels,
                     hasTickets};
    popup->onYesAct = std::move(onYes);
    popup->onCancelAct = std::move(onCancel);
    // One ticket is enough to rule out a lack. This is the state at opening; OnBtnYes works it out
    // again.
    popup->IsJewelLack = hasTickets <= 0 && !jewelsPay(freeJewels, compensationJewels, needJewels);
    popup->isJewelUse = isCoinUse;

    // The button actions hold a checked reference instead of the raw pointer, so a press after the
    // popup is gone does nothing.
    const Engine::Ref<UIPopupEncoreConfirm> self(popup);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = contents;
    data.actionNo = [self] {
        if (self) {
            self->OnNo();
        }
    };
    data.strButtonNo = LocalizeUtil::GetString("Common_No");
    data.actionYes = [self] {
        if (self) {
            self->OnBtnYes();
        }
    };
    data.strButtonYes = LocalizeUtil::GetString("Common_Yes");
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    // Yes must not close the frame by itself, because the lack notice and the jewel confirmation
    // both leave the offer standing; close does it after acceptance.
    data.IsYesToClose = false;
    popup->frame_ = popups->OpenPopup(std::move(data));
    if (!popup->frame_) {
        ActionExtension::SafeCall(popup->onCancelAct);
        popup->onYesAct = nullptr;
        popup->onCancelAct = nullptr;
        return nullptr;
    }
    // Registered only once the frame is open, so a failed opening never counts as a shown offer.
    shownOffer() = self;
    PuzzlePopupFlags::SetEncoreOpened(true);
    return popup;
}

bool UIPopupEncoreConfirm::IsOpened() {
    return PuzzlePopupFlags::IsEncoreOpened();
}

UIPopupEncoreConfirm* UIPopupEncoreConfirm::Current() {
    UIPopupEncoreConfirm* popup = shownOffer().Get();
    // An answered popup may still be playing its exit, and is no longer reported.
    return popup && !popup->answered_ ? popup : nullptr;
}

bool UIPopupEncoreConfirm::lacksJewels() const {
    if (offer_.tickets > 0) {
        return false;
    }
    // Reads the user's present balances instead of those stored in the offer, which date from its
    // opening; tickets and price still come from the offer.
    const auto& user = Core::Manager::DataManager::Instance().User();
    return !jewelsPay(user.JewelFree(), user.Jewel(), offer_.price);
}

void UIPopupEncoreConfirm::OnBtnYes() {
    // Also ignores a second Yes while the jewel confirmation is up, so two confirmations cannot
    // stack.
    if (answered_ || confirmation_) {
        return;
    }
    IsJewelLack = lacksJewels();
    if (IsJewelLack) {
        UI::UIDialogOk::Open(LocalizeUtil::GetString(LackNoticeKey), nullptr);
        return;
    }
    if (!isJewelUse) {
        accept();
        return;
    }
    const Engine::Ref<UIPopupEncoreConfirm> self(this);
    confirmation_ = UIPopupJewelUseConfirm::Create(offer_.price, offer_.freeJewels, offer_.paidJewels, [self] {
        if (self) {
            self->accept();
        }
    });
}

void UIPopupEncoreConfirm::OnYes() {
    OnBtnYes();
    // Answers both steps in one call. The reference is empty when jewels are lacking or the offer
    // was accepted directly, and nothing more is pressed.
    if (UIPopupJewelUseConfirm* confirmation = confirmation_.Get()) {
        if (UI::UIPopupFramePrefab* frame = confirmation->Frame()) {
            frame->OnClickYes();
        }
    }
}

void UIPopupEncoreConfirm::OnNo() {
    if (answered_) {
        return;
    }
    // Taken out first because close clears both callbacks; the action then runs with the offer
    // already answered.
    Action no = std::move(onCancelAct);
    close();
    ActionExtension::SafeCall(no);
}

void UIPopupEncoreConfirm::accept() {
    if (answered_) {
        return;
    }
    Action yes = std::move(onYesAct);
    // The reverse of OnNo: the yes action runs before close, so the offer is not yet marked
    // answered while it runs.
    ActionExtension::SafeCall(yes);
    close();
}

// Answered once: the frame plays its exit and takes the popup with it.
void UIPopupEncoreConfirm::close() {
    // Set before the frame closes, so presses during the exit are turned away by OnBtnYes, OnNo
    // and accept.
    answered_ = true;
    onYesAct = nullptr;
    onCancelAct = nullptr;
    if (UI::UIPopupFramePrefab* frame = frame_.Get()) {
        frame->Close();
    }
}

void UIPopupEncoreConfirm::OnDestroy() {
    UIPopupBaseControllerYes::OnDestroy();
    onYesAct = nullptr;
    onCancelAct = nullptr;
    PuzzlePopupFlags::SetEncoreOpened(false);
    // Clears the session's reference only if it still points here, so a newer offer keeps its
    // place when an older one is destroyed late.
    if (shownOffer().Get() == this) {
        shownOffer() = nullptr;
    }
}

}  // namespace Brevant::Scenes::Puzzle
