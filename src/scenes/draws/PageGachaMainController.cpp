#include "scenes/draws/PageGachaMainController.h"

#include <utility>

#include "scenes/draws/shared/banner/GachaBannerBase.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/picture/TextureType.h"

namespace Brevant::Scenes::Gacha {

void PageGachaMainController::Init(std::function<void()> back,
                                   PageGachaMainModel::IsGachaUpdatedEvent isGachaUpdated) {
    onBack = std::move(back);
    gachaModel->IsGachaUpdated = std::move(isGachaUpdated);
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
    gachaModel->SetGacha(data);
    gachaViewData = view;
    if (gachaButtons) {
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

void PageGachaMainController::OnDestroy() {
    onBack = nullptr;
}

}  // namespace Brevant::Scenes::Gacha
