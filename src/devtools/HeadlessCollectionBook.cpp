#include "devtools/HeadlessCollectionBook.h"

#include <optional>

#include "devtools/HeadlessButtons.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/startup/PageMainSceneTitleView.h"
#include "framework/startup/SceneTitleController.h"
#include "scenes/cards/collection/CollectionBigCategoryListPrefab.h"
#include "scenes/cards/collection/CollectionBookTemplate.h"
#include "scenes/cards/collection/PageCollectionBookView.h"
#include "scenes/cards/collection/PageOffLineCollectionBook.h"
#include "scenes/cards/collection/SceneCollectionBookController.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

using Scenes::BrightwingShop::CollectionBigCategoryListPrefab;
using Scenes::BrightwingShop::CollectionBookTemplate;
using Scenes::BrightwingShop::PageOffLineCollectionBook;

std::optional<Engine::Vec2> reach(Engine::Transform* at) {
    const UI::UIButton* button = at ? at->GetSceneObject()->GetComponent<UI::UIButton>() : nullptr;
    return button ? HeadlessButtons::Reachable(*button) : std::nullopt;
}

PageOffLineCollectionBook* book() {
    auto* page = Engine::SceneObject::FindComponentOfType<PageOffLineCollectionBook>();
    return page && page->HasModel() ? page : nullptr;
}

CollectionBigCategoryListPrefab* firstBigRow() {
    PageOffLineCollectionBook* page = book();
    Engine::Transform* rows = page && page->viewCategoryList ? page->viewCategoryList->transGridBig.Get() : nullptr;
    return rows && rows->ChildCount() > 0
               ? rows->GetChild(0)->GetSceneObject()->GetComponent<CollectionBigCategoryListPrefab>()
               : nullptr;
}

std::optional<Engine::Vec2> pageButton(const char* name) {
    PageOffLineCollectionBook* page = book();
    return page ? reach(page->GetTransform()->Find(name)) : std::nullopt;
}

// The title with no login running and nothing over it.
bool titleFree() {
    Engine::Ref<Core::Scene::SceneTitleController> title = Core::Scene::SceneTitleController::Instance();
    return title && !title->IsLogin() && !HeadlessButtons::PopupShown() && !UI::PopUpAnimeParameter::IsProgress() &&
           !HeadlessVisit::Switching() && Engine::SceneObject::FindComponentOfType<Core::Scene::PageMainSceneTitleView>();
}

std::optional<Engine::Vec2> titleCollectionButton() {
    auto* view = Engine::SceneObject::FindComponentOfType<Core::Scene::PageMainSceneTitleView>();
    if (!view) {
        return std::nullopt;
    }
    for (UI::UIButton* button : view->GetSceneObject()->GetComponentsInChildren<UI::UIButton>()) {
        if (button->GetSceneObject()->Name() == "CollectionButton") {
            return HeadlessButtons::Reachable(*button);
        }
    }
    return std::nullopt;
}

}  // namespace

bool HeadlessCollectionBook::Step(const HeadlessVisit::TourHolds& tourHolds) {
    if (visit.Lift()) {
        return true;
    }
    switch (stage) {
        case Stage::done:
            return false;
        case Stage::title:
            return fromTitle(tourHolds);
        case Stage::back:
            if (!HeadlessVisit::Switching() && Core::Scene::SceneTitleController::Instance() && !book()) {
                Engine::Log::Info("The headless player is back at the title from the collection book");
                stage = Stage::done;
                return false;
            }
            return true;
        default:
            return inBook(tourHolds);
    }
}

bool HeadlessCollectionBook::fromTitle(const HeadlessVisit::TourHolds& tourHolds) {
    if (Engine::SceneObject::FindComponentOfType<Scenes::BrightwingShop::SceneCollectionBookController>()) {
        stage = Stage::book;
        visit.Restart();
        return true;
    }
    if (!titleFree()) {
        // What is over the title is the player's to answer; the switch into the book is waited out.
        visit.Restart();
        return HeadlessVisit::Switching();
    }
    visit.Count();
    visit.TapWhenTaken(titleCollectionButton(), "the title's collection button", "title", tourHolds,
                       [] { return false; });
    return true;
}

bool HeadlessCollectionBook::inBook(const HeadlessVisit::TourHolds& tourHolds) {
    // The page is made once the scene has come; its curtain opens in its start.
    if (HeadlessVisit::Switching() || !book()) {
        return true;
    }
    visit.Count();
    CollectionBigCategoryListPrefab* row = firstBigRow();
    switch (stage) {
        case Stage::book: {
            Engine::Transform* head = row ? row->GetTransform()->Find("Head") : nullptr;
            return next(visit.TapWhenTaken(reach(head), "a big category", "collection book", tourHolds,
                                           [row] { return row && row->IsOpen() && !row->IsAnimating(); }),
                        Stage::fold);
        }
        case Stage::fold: {
            Engine::Transform* grid = row && row->transGrid ? row->transGrid->GetTransform() : nullptr;
            Engine::Transform* mini = grid && grid->ChildCount() > 0 ? grid->GetChild(0) : nullptr;
            return next(visit.TapWhenTaken(reach(mini), "a mini category", "collection book fold", tourHolds,
                                           [] { return book() && book()->IsCategorySmall(); }),
                        Stage::mini);
        }
        case Stage::mini:
            return next(visit.TapWhenTaken(pageButton(CollectionBookTemplate::SwitchButtonName), "the switch",
                                           "collection book mini", tourHolds,
                                           [] { return book() && book()->IsViewCard(); }),
                        Stage::all);
        case Stage::all:
            return next(visit.TapWhenTaken(pageButton(CollectionBookTemplate::BackButtonName), "back",
                                           "collection book all", tourHolds,
                                           [] { return HeadlessVisit::Switching() || !book(); }),
                        Stage::back);
        default:
            return false;
    }
}

bool HeadlessCollectionBook::next(bool landed, Stage then) {
    if (landed) {
        stage = then;
        visit.Restart();
    }
    return true;
}

}  // namespace Brevant::Support
