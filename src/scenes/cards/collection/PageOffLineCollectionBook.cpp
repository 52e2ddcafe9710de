/*
 * Runs the book on the offline record instead of a server reply. Initialize resets the navigation,
 * loads that record and shows the big list; after that, taps and leaving arrive through the
 * overrides.
 */
#include "scenes/cards/collection/PageOffLineCollectionBook.h"

#include "framework/navigation/ScreenTransitionManager.h"
#include "player/prefs/AppliStatusCache.h"
#include "scenes/cards/collection/PageCollectionBookView.h"
#include "scenes/cards/shared/PageOffLineCollectionBookController.h"
#include "scenes/cards/shared/SceneCardLogic.h"
#include "storage/kvs/KvsManager.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Scenes::BrightwingShop {

using Transitions = Core::Manager::ScreenTransitionManager;

void PageOffLineCollectionBook::Initialize() {
    // Starts from a fresh navigation state, so nothing from an earlier opening carries over.
    navigation = CollectionBookNavigation();
    SetCollectionBookData(CollectionBookNavigation::OfflineRecord());
    if (viewCategoryList) {
        viewCategoryList->ChangeView(false);
    }
    changeView(false);
}

void PageOffLineCollectionBook::OnClickCard(const Tile& tile) {
    if (isTweening() || !model) {
        return;
    }
    const auto* card = model->FindCard(tile.cardMstId);
    // An id without a card row also ends in the notice below, not just a card whose files are
    // missing.
    if (card && PageOffLineCollectionBookController::CheckDownloadedFile(*card)) {
        // The popup gets the model's own shared favourite list, not a copy of its slots.
        Card::SceneCardLogic().OpenCardInfoOther(tile.cardMstId, Card::SceneCardLogic::ViewType::TitleCollection,
                                                 [] {}, model->FavoriteDataList);
        return;
    }
    const bool ended =
        Core::Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::AppliStatusCache>().isAppliStatusEnd;
    UI::UIDialogOk::Open(CollectionBookNavigation::MissingPicturesText(ended), nullptr);
}

void PageOffLineCollectionBook::leave() {
    // A repeated leave during a running switch is ignored, so one switch is started.
    if (!Transitions::IsSwitching()) {
        Transitions::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::Title, 0, true);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop
