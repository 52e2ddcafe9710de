#include "scenes/cards/collection/PageCollectionBookController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "scenes/cards/collection/CollectionBookTemplate.h"
#include "scenes/cards/shared/SceneCardLogic.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Scenes::BrightwingShop {

PageCollectionBookController* PageCollectionBookController::Create(Engine::Transform* parent,
                                                                   std::function<void()> onLeave) {
    Engine::SceneObject* object = Engine::SceneObject::Create("PageCollectionBook", parent);
    auto* page = object->AddComponent<PageCollectionBookController>();
    page->onLeave = std::move(onLeave);
    CollectionBookTemplate::Build(object->GetTransform(), *page);
    return page;
}

void PageCollectionBookController::SetCollectionBookData(const CollectionBookDataRes& res) {
    PageCollectionBookBase::SetCollectionBookData(res);
    navigation = CollectionBookNavigation(showAllCard());
}

void PageCollectionBookController::SetActive(bool isActive) {
    GetSceneObject()->SetActive(isActive);
    if (isActive && showAllCard()) {
        StartRoutine(waitAllCardShow(Engine::Ref<PageCollectionBookBase>(this)));
    }
}

void PageCollectionBookController::flipShowAllCard() {
    if (!model) {
        return;
    }
    model->MemberFilter.IsShowAllCard = !model->MemberFilter.IsShowAllCard;
    Core::Manager::KvsManager::Instance().SetData(model->MemberFilter);
}

void PageCollectionBookController::leaveBook() {
    if (onLeave) {
        onLeave();
    }
}

void PageCollectionBookController::openCard(const CardTile& tile) {
    Card::SceneCardLogic().OpenCardInfoOther(tile.cardMstId, Card::SceneCardLogic::ViewType::Collection, [] {},
                                             model ? model->FavoriteDataList : nullptr);
}

}  // namespace Brevant::Scenes::BrightwingShop
