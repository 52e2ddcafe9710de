/*
 * Ties one draw's model to the buttons and the view that show it. SetView replaces the previous
 * model, fills the new one, connects its callbacks and only then reports through onEndSet. Presses
 * go from the buttons to the model, and cost updates come back from the model to both widgets. A
 * reload and the back button end in the same onBack callback.
 */
#include "scenes/draws/card/PageBrigthwingShopGachaController.h"

#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

// The result points into `costs` itself, so it is good only while that vector lives and is not
// reallocated.
std::vector<const Data::Record::Gacha::Interface::IGachaCost*> costsOf(
    const std::vector<PageBrightwingShopGachaModel::Cost>& costs) {
    std::vector<const Data::Record::Gacha::Interface::IGachaCost*> listed;
    for (const auto& cost : costs) {
        listed.push_back(&cost);
    }
    return listed;
}

}  // namespace

void PageBrigthwingShopGachaController::Init(std::function<void()> back, std::function<void()> checkTime) {
    onBack = std::move(back);
    checkGachaTime = std::move(checkTime);
}

void PageBrigthwingShopGachaController::SetView(const PageBrightwingShopGachaModel::ModelData& modelData,
                                               const DataGacha& dataGacha, std::function<void()> onEndSet) {
    // The earlier model is disposed explicitly, because a holder of the pointer from Model() could
    // still keep it alive.
    if (model) {
        model->Dispose();
    }
    shown = dataGacha;
    model = std::make_shared<PageBrightwingShopGachaModel>();
    model->SetGacha(modelData);
    model->OnReload.Connect([self = Engine::Ref<PageBrigthwingShopGachaController>(this)] {
        if (self) {
            Extensions::ActionExtension::SafeCall(self->onBack);
        }
    });
    model->OnFinishedResult = [self = Engine::Ref<PageBrigthwingShopGachaController>(this)] {
        if (self) {
            Extensions::ActionExtension::SafeCall(self->checkGachaTime);
        }
    };
    if (gachaButtons) {
        // With a weak pointer, the buttons do not prolong the model's life, and a press after it
        // is gone does nothing.
        const std::weak_ptr<PageBrightwingShopGachaModel> weak = model;
        gachaButtons->Init(costsOf(model->Record().costList), [weak](const Gacha::GachaButton::Param& pressed) {
            if (auto played = weak.lock()) {
                played->OnGachaPlayButtonClicked(pressed);
            }
        });
    }
    // This handler is stored in the model's own signal, so capturing a shared pointer would make
    // the model hold itself.
    const std::weak_ptr<PageBrightwingShopGachaModel> played = model;
    model->OnUpdatedCost.Connect([self = Engine::Ref<PageBrigthwingShopGachaController>(this), played](
                                     const std::vector<PageBrightwingShopGachaModel::Cost>&) {
        // The list sent with the signal is not used: the view needs the whole record, and the
        // buttons take theirs from the same place as in Init.
        const auto shownModel = played.lock();
        if (!self || !shownModel) {
            return;
        }
        if (self->gachaButtons) {
            self->gachaButtons->UpdateCost(costsOf(shownModel->Record().costList));
        }
        if (self->view) {
            self->view->UpdateCost(shownModel->Record());
        }
    });
    if (view) {
        view->SetView(dataGacha);
    }
    Extensions::ActionExtension::SafeCall(onEndSet);
}

void PageBrigthwingShopGachaController::SetActive(bool active) {
    if (page) {
        page->SetActive(active);
    }
}

void PageBrigthwingShopGachaController::OnClickBack() {
    Extensions::ActionExtension::SafeCall(onBack);
}

void PageBrigthwingShopGachaController::OnDestroy() {
    if (model) {
        model->Dispose();
    }
}

}  // namespace Brevant::Scenes::BrightwingShop
