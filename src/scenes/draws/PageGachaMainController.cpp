/*
 * Connects the draw page's model to its buttons, banner and rates popups. Init stores the
 * callbacks and subscribes the buttons to the model's cost and ticket events; SetView then loads a
 * draw into the models and redraws. Button presses go back to the model, while the rates button
 * opens one of two popups by the kind of draw. Both popups go through openLocked, which shares one
 * lock between them.
 */
#include "scenes/draws/PageGachaMainController.h"

#include <utility>

#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/draws/shared/banner/GachaBannerBase.h"
#include "scenes/draws/shared/popup/GachaPopUpAppearController.h"
#include "scenes/draws/shared/popup/PointGachaPopUpAppearanceController.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/picture/TextureType.h"

namespace Brevant::Scenes::Gacha {

void PageGachaMainController::Init(std::function<void()> back,
                                   PageGachaMainModel::IsGachaUpdatedEvent isGachaUpdated) {
    onBack = std::move(back);
    UI::SetActiveIfPresent(objGachaAppearButton, Core::Manager::DataManager::Instance().Tutorial().IsTutorialEnd);
    gachaModel->IsGachaUpdated = std::move(isGachaUpdated);
    // The handlers capture this copy instead of the controller, so they don't reach through its
    // members when an event fires.
    const Engine::Ref<GachaButtons> buttons = gachaButtons;
    gachaModel->OnUpdatedCost.Connect([buttons](const ListRecord& record) {
        if (buttons) {
            buttons->UpdateCost({&record});
        }
    });
    gachaModel->OnUpdateTikect.Connect([buttons](const std::int32_t& num, const std::int32_t& id) {
        if (buttons) {
            buttons->UpdateTicket(num, id);
        }
    });
}

void PageGachaMainController::SetView(const PageGachaMainModel::ModelData& data, const DataGacha& view) {
    // Comes first, because the buttons below are set up from gachaModel->Record().
    gachaModel->SetGacha(data);
    featuredItemModel->Initialize(data.memberList);
    gachaViewData = view;
    if (gachaButtons) {
        // A weak pointer keeps the button callback from holding the model alive; a press after the
        // model is gone does nothing.
        const std::weak_ptr<PageGachaMainModel> weak = gachaModel;
        gachaButtons->Init(gachaModel->Record(), [weak](const GachaButton::Param& pressed) {
            if (auto played = weak.lock()) {
                played->OnGachaPlayButtonClicked(&pressed);
            }
        });
    }
    UpdateView(view.GachaRecord);
}

void PageGachaMainController::UpdateView(const ListRecord& record) {
    if (titleImage) {
        titleImage->ReplaceTexture(UI::TextureType::GachaBanner, record.gachaId);
    }
    UI::SetActiveIfPresent(limitDispObj, record.displayTime);
    // Without a display time the label is hidden and its old text is left as it is.
    if (record.displayTime) {
        UI::SetTextIfPresent(limitDispValue, LimitText(record));
    }
}

std::string PageGachaMainController::LimitText(const ListRecord& record) {
    return record.displayTime ? GachaBannerBase::LimitText(record.endTime) : std::string();
}

void PageGachaMainController::OnQuit() {
    if (onBack) {
        onBack();
    }
}

void PageGachaMainController::OnClickAppearButton() {
    if (gachaModel->Record().isPointGacha) {
        OnAppearPintGachaClick();
    } else {
        OnAppearClick();
    }
}

void PageGachaMainController::OnAppearClick() {
    const std::shared_ptr<GachaFeaturedItemModel> members = featuredItemModel;
    openLocked([members](std::function<void()> unlock) {
        return Popup::GachaPopUpAppearController::Open(std::move(unlock), members) != nullptr;
    });
}

// The grades in the draw's order, all listed as rare: the point draw has no normal grades.
void PageGachaMainController::OnAppearPintGachaClick() {
    using Appear = Popup::PointGachaPopUpAppearanceController;
    Appear::AppearData data;
    // A record without this info still opens the popup, with an empty name and no grades.
    if (const auto& info = gachaModel->Record().pointGachaInfo) {
        data.GachaName = info->pointGachaName;
        for (const auto& rate : info->rateList) {
            Popup::ScrollListItemPointGachaAppear::ClassData grade;
            grade.Grade = rate.grade;
            grade.Rate = rate.rate;
            for (const auto& item : rate.itemList) {
                grade.itemList.push_back({item.itemName, item.itemNum});
            }
            data.appearListRare.push_back(std::move(grade));
        }
    }
    // Capturing the local data by reference works because openLocked runs the function before it
    // returns. It runs it at most once, so the data can be moved out.
    openLocked([&data](std::function<void()> unlock) {
        return Appear::Open(std::move(unlock), std::move(data)) != nullptr;
    });
}

void PageGachaMainController::openLocked(const std::function<bool(std::function<void()> unlock)>& open) {
    if (isLock) {
        return;
    }
    // Locked before opening, so an unlock that comes while the popup is still opening isn't
    // overwritten. Until the unlock, further taps on the rates button are ignored.
    isLock = true;
    const Engine::Ref<PageGachaMainController> self(this);
    const bool opened = open([self] {
        // The popup may call this much later, so the page is checked before its flag is touched.
        if (self) {
            self->isLock = false;
        }
    });
    // With no popup opened, nothing is left to call unlock, and the rates button would stay dead.
    if (!opened) {
        isLock = false;
    }
}

void PageGachaMainController::OnDestroy() {
    // Releases whatever the callback captured, and makes a later OnQuit do nothing.
    onBack = nullptr;
}

}  // namespace Brevant::Scenes::Gacha
