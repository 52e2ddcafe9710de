#include "scenes/cards/collection/PageOffLineCollectionBook.h"

#include "framework/navigation/ScreenTransitionManager.h"
#include "player/prefs/AppliStatusCache.h"
#include "scenes/cards/collection/PageCollectionBookView.h"
#include "scenes/cards/shared/PageOffLineCollectionBookController.h"
#include "scenes/cards/shared/SceneCardLogic.h"
#include "storage/kvs/KvsManager.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Scenes::BrightwingShop {

void PageOffLineCollectionBook::Initialize() {
    Init();
    navigation = CollectionBookNavigation();
    SetCollectionBookData(CollectionBookNavigation::OfflineRecord());
    if (viewCategoryList) {
        viewCategoryList->ChangeView(false);
    }
    changeView(false);
}

void PageOffLineCollectionBook::leaveBook() {
    Core::Manager::ScreenTransitionManager::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::Title, 0, true);
}

void PageOffLineCollectionBook::openCard(const CardTile& tile) {
    const PageCollectionBookModel::CardMst* row = model ? model->FindCard(tile.cardMstId) : nullptr;
    if (!row) {
        return;
    }
    if (PageOffLineCollectionBookController::CheckDownloadedFile(*row)) {
        Card::SceneCardLogic().OpenCardInfoOther(tile.cardMstId, Card::SceneCardLogic::ViewType::TitleCollection,
                                                 [] {}, model->FavoriteDataList);
        return;
    }
    const bool serviceEnded = Core::Manager::KvsManager::Instance()
                                  .SafeGetDataSync<App::ClientData::Prefs::AppliStatusCache>()
                                  .isAppliStatusEnd;
    UI::UIDialogOk::Open(CollectionBookNavigation::MissingPicturesText(serviceEnded), nullptr);
}

}  // namespace Brevant::Scenes::BrightwingShop
