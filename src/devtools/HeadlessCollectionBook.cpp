/*
 * Takes the collection book from the title and back again, one stage at a time, with HeadlessVisit
 * making the taps. Step sorts out what does not belong to a stage first: a finished or stuck
 * visit, a finger still down, the boot before the title, the frame limit and a running scene
 * switch. It then hands over to onTitle or inBook, which pick the next button and the test that
 * shows its tap has landed. The book's parts are looked up anew on each Step, since the scene and
 * its rows come and go between frames. A stage that outstays the limit ends the visit for good and
 * gives the taps back to the player.
 */
#include "devtools/HeadlessCollectionBook.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/startup/PageMainSceneTitleView.h"
#include "framework/startup/SceneTitleController.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "scenes/cards/collection/CollectionBigCategoryListPrefab.h"
#include "scenes/cards/collection/CollectionBookTemplate.h"
#include "scenes/cards/collection/CollectionMiniCategoryListPrefab.h"
#include "scenes/cards/collection/PageCollectionBookCardListView.h"
#include "scenes/cards/collection/PageCollectionBookView.h"
#include "scenes/cards/collection/PageCollectionCardListPrefab.h"
#include "scenes/cards/collection/PageOffLineCollectionBook.h"
#include "scenes/cards/collection/SceneCollectionBookController.h"
#include "storage/kvs/KvsManager.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

// Apart from 4, 5 and 7, the fingers of the other visits, so that their touches are not mixed up.
constexpr int kBookFinger = 6;

using Scenes::BrightwingShop::CollectionBigCategoryListPrefab;
using Scenes::BrightwingShop::CollectionBookTemplate;
using Scenes::BrightwingShop::PageOffLineCollectionBook;
using Scenes::BrightwingShop::SceneCollectionBookController;

// None when the parent, the path or the button is missing, as well as when a finger would not
// reach it, so callers have one case to wait on.
std::optional<Engine::Vec2> reachable(Engine::Transform* parent, const char* path) {
    Engine::Transform* found = parent ? parent->Find(path) : nullptr;
    auto* button = found ? found->GetSceneObject()->GetComponent<UI::UIButton>() : nullptr;
    return button ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

// Null while the scene is up but its page has no model yet; inBook waits that time out without
// counting frames.
PageOffLineCollectionBook* book() {
    auto* scene = Engine::SceneObject::FindComponentOfType<SceneCollectionBookController>();
    return scene && scene->collectionController && scene->collectionController->Model()
               ? scene->collectionController.Get()
               : nullptr;
}

CollectionBigCategoryListPrefab* firstRow(const PageOffLineCollectionBook& page) {
    const auto rows = page.viewCategoryList ? page.viewCategoryList->Rows()
                                            : std::vector<CollectionBigCategoryListPrefab*>{};
    return rows.empty() ? nullptr : rows.front();
}

// Where the first collected tile of the mini category's grid is tapped; none without one.
std::optional<Engine::Vec2> collectedTile(const PageOffLineCollectionBook& page) {
    if (!page.viewCardList || !page.viewCardList->scrollLoop) {
        return std::nullopt;
    }
    // Cells that are switched off are passed over, as they may still carry data. The search ends
    // at the first collected tile, and its reach is the answer: a later tile is not tried in its
    // place.
    for (Engine::SceneObject* cell : page.viewCardList->scrollLoop->GetObjList()) {
        auto* tile = cell->GetComponent<Scenes::BrightwingShop::PageCollectionCardListPrefab>();
        auto* button = cell->GetComponent<UI::UIButton>();
        if (cell->ActiveSelf() && tile && button && tile->Data().isHave) {
            return HeadlessButtons::Reachable(*button);
        }
    }
    return std::nullopt;
}

// Asks only whether a frame exists, not whether it is closing, so the notice stage moves on when
// the frame is really gone.
bool bookDialogOpen() { return Engine::SceneObject::FindComponentOfType<UI::UIPopupFramePrefabBase>() != nullptr; }

}  // namespace

HeadlessCollectionBook::HeadlessCollectionBook() : visit(kBookFinger, "the collection book") {}

// Looks for the stored key alone and does not read the cache, so a cache without cards counts too.
bool HeadlessCollectionBook::DeviceHasPlayed() {
    return Core::Manager::KvsManager::Instance().HasKey<App::ClientData::Prefs::CardCollectionBookCache>();
}

bool HeadlessCollectionBook::Step(const std::function<bool(const std::string&)>& tourHolds) {
    if (stage == Stage::done || stuck) {
        return false;
    }
    if (visit.Lift()) {
        return true;
    }
    // The boot and the opening before the title are no stage of the visit.
    const bool started = stage != Stage::title ||
                         Engine::SceneObject::FindComponentOfType<Core::Scene::PageMainSceneTitleView>() ||
                         Engine::SceneObject::FindComponentOfType<SceneCollectionBookController>();
    // Returns ahead of watch, so a long boot does not use up the title stage's frame limit.
    if (!started) {
        return false;
    }
    // Runs before the switch check, so a scene switch that never ends also reaches the limit
    // instead of holding the player's taps forever.
    if (watch()) {
        return false;
    }

    if (HeadlessVisit::Switching()) {
        return true;
    }
    return stage == Stage::title ? onTitle(tourHolds) : inBook(tourHolds);
}

// Frames a stage has waited, told once they pass the limit: a stage that holds the player's taps would
// otherwise keep the player's own watch from ever firing.
bool HeadlessCollectionBook::watch() {
    // The limit is for one stage and not for the whole visit: a change made during one Step is
    // seen here on the next, and the count starts over.
    if (stage != watched) {
        watched = stage;
        stageFrames = 0;
    }
    // Counts first and compares after: with a limit of 3, the third counted Step is the one that
    // reports.
    if (++stageFrames < StuckFrames) {
        return false;
    }
    // Nothing here clears it again, and Step tests it first, so the error is logged once and every
    // later Step answers false.
    stuck = true;
    Engine::Log::Error("The headless player is stuck in the collection book visit: stage " +
                       std::to_string(static_cast<int>(stage)) + " has not moved on for " +
                       std::to_string(StuckFrames) + " frames");
    return true;
}

bool HeadlessCollectionBook::onTitle(const HeadlessVisit::TourHolds& tourHolds) {
    // The title stage ends here, when the book's scene is found, and not through the tap below,
    // which is given no stage to move on to. The restart keeps the title's frames from counting as
    // the book's settling time.
    if (Engine::SceneObject::FindComponentOfType<SceneCollectionBookController>()) {
        stage = Stage::book;
        visit.Restart();
        return true;
    }
    auto* view = Engine::SceneObject::FindComponentOfType<Core::Scene::PageMainSceneTitleView>();
    if (!view || !Core::Scene::SceneTitleController::Instance() || bookDialogOpen()) {
        // The title's dialogs are the player's to answer.
        return false;
    }
    visit.Count();
    // The title under a running login refuses the button; the tap is made again until the book comes.
    visit.TapWhenTaken(reachable(view->GetTransform(), "CollectionButton"), "the title's collection button", nullptr,
                       tourHolds, [] { return HeadlessVisit::Switching(); });
    // Holds the player's taps whatever came of this one, so the player does not start the game
    // from the title in the meantime.
    return true;
}

bool HeadlessCollectionBook::inBook(const HeadlessVisit::TourHolds& tourHolds) {
    if (stage == Stage::back) {
        // The book can be gone before the title has come up, so the visit is done only once the
        // title's view is found.
        if (Engine::SceneObject::FindComponentOfType<Core::Scene::PageMainSceneTitleView>()) {
            Engine::Log::Info("The headless player is back in the title from the collection book");
            stage = Stage::done;
        }
        return true;
    }
    // Back lands by taking the book away: looked at before anything waits for the book.
    if (!Engine::SceneObject::FindComponentOfType<SceneCollectionBookController>()) {
        stage = Stage::back;
        return true;
    }
    PageOffLineCollectionBook* page = book();
    if (!page) {
        return true;
    }
    visit.Count();
    Engine::Transform* at = page->GetTransform();
    CollectionBigCategoryListPrefab* row = firstRow(*page);
    // Looks the book up again instead of using page, which may no longer exist once back has
    // landed.
    const auto gone = [] { return !book() || HeadlessVisit::Switching(); };
    switch (stage) {
        case Stage::book:
            // Without a row, or with a first row that has no mini categories, there is nothing to
            // open: the visit goes straight back and skips the stages between.
            if (!row || row->Data().listDataMiniCategory.empty()) {
                return visit.TapWhenTaken(reachable(at, CollectionBookTemplate::BackPath), "back from the empty book",
                                          "collection book", tourHolds, gone, stage, Stage::back);
            }
            return visit.TapWhenTaken(reachable(row->GetTransform(), "Header"), "the first big category",
                                      "collection book", tourHolds,
                                      [row] { return row->IsOpen() && !row->playingAnim(); }, stage, Stage::fold);
        // An open row is not enough to leave the book stage, its animation must be over too, so
        // the mini categories are looked for when they have stopped moving.
        case Stage::fold: {
            auto minis = row ? row->GetSceneObject()->GetComponentsInChildren<
                                   Scenes::BrightwingShop::CollectionMiniCategoryListPrefab>(false)
                             : std::vector<Scenes::BrightwingShop::CollectionMiniCategoryListPrefab*>{};
            // Stays empty when the row shows no mini category or the first has no button; there is
            // then nothing to tap and the stage waits, up to the frame limit.
            std::optional<Engine::Vec2> first;
            if (!minis.empty()) {
                if (auto* button = minis.front()->GetSceneObject()->GetComponent<UI::UIButton>()) {
                    first = HeadlessButtons::Reachable(*button);
                }
            }
            return visit.TapWhenTaken(first, "its first mini category", "collection book fold", tourHolds,
                                      [page] { return page->IsCategorySmall(); }, stage, Stage::mini);
        }
        case Stage::mini: {
            // The notice over the grid hides its tiles: the tap's landing is looked at first.
            if (HeadlessVisit::PopupClose()) {
                stage = Stage::notice;
                // The stage is set by hand here, so its frames are restarted by hand as well;
                // otherwise the notice would inherit the time spent on the grid.
                visit.Restart();
                return true;
            }
            // No tile to tap, as in a category without a collected card, means no notice to close
            // either, so the visit goes on to the switch instead of waiting for one.
            std::optional<Engine::Vec2> card = collectedTile(*page);
            if (!card) {
                stage = Stage::switchView;
                return true;
            }
            return visit.TapWhenTaken(card, "its first collected card", "collection book mini", tourHolds,
                                      [] { return HeadlessVisit::PopupClose().has_value(); }, stage, Stage::notice);
        }
        case Stage::notice:
            return visit.TapWhenTaken(HeadlessVisit::PopupClose(), "the notice's close", "collection book mini",
                                      tourHolds, [] { return !bookDialogOpen(); }, stage, Stage::switchView);
        case Stage::switchView:
            // Reached both from a closed notice and from a grid without a card to tap; the page's
            // own view flag tells that all cards are shown.
            return visit.TapWhenTaken(reachable(at, CollectionBookTemplate::SwitchPath), "the switch to all cards",
                                      "collection book mini", tourHolds, [page] { return page->IsViewCard(); },
                                      stage, Stage::all);
        case Stage::all:
            return visit.TapWhenTaken(reachable(at, CollectionBookTemplate::BackPath), "back", "collection book all",
                                      tourHolds, gone, stage, Stage::back);
        // The title, back and done stages are dealt with before the switch, in Step or at the top
        // of this method, and do not get here.
        default:
            return true;
    }
}

}  // namespace Brevant::Support
