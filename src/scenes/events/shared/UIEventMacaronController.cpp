/*
 * Runs the macaron event page from opening to the end of an after-play sequence, and its ranking.
 * Opening places the page, takes the play's result out of the live missions and hands model and
 * data to the view. After a play, PlayClear stores the pre-game's callback, the view counts up,
 * and OnClickNext leads through the reward popups to finishClear, which passes that callback on.
 * Ranking answers go through a cache that is emptied at each new visit. Popup and server callbacks
 * hold the page by Ref and do nothing once it is gone.
 */
#include "scenes/events/shared/UIEventMacaronController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/events/ranking/UIMacaronRankingController.h"
#include "player/DataManager.h"
#include "scenes/events/shared/macaron/MacaronAfterPlay.h"
#include "scenes/events/shared/macaron/MacaronRewardGetRows.h"
#include "scenes/events/shared/macaron/MacaronRewardLines.h"
#include "services/calls/event/MacaronEventService.h"
#include "scenes/events/shared/UIEventMacaronView.h"
#include "scenes/events/shared/UIPopupEventChanceStartConfirmController.h"
#include "scenes/events/shared/UIPopupEventRewardGetController.h"
#include "scenes/events/shared/UIPopupEventSPRewardGetController.h"

namespace Brevant::Scenes::Events {

namespace {

UIEventMacaronController* placePage(Engine::Transform* parent) {
    const auto page = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(UIEventMacaronController::PagePath);
    if (page) {
        Engine::SceneObject* placed = page->Instantiate(parent);
        if (auto* controller = placed->GetComponent<UIEventMacaronController>()) {
            return controller;
        }
        // A placed template without the controller is removed first, so that it does not stay in
        // the scene beside the bare page made below.
        Engine::Destroy(placed);
    }
    Debug::LogWarning(std::string("UIEventMacaronController: no page at ") + UIEventMacaronController::PagePath);
    return Engine::SceneObject::Create("EventMacaronPage")->AddComponent<UIEventMacaronController>();
}

}  // namespace

UIEventMacaronController* UIEventMacaronController::Open(
    Engine::Transform* parent, std::function<void()> onClickGacha,
    std::function<void(Macaron::MacaronPageState)> onPageState) {
    UIEventMacaronController* page = placePage(parent);
    page->onClickGacha = std::move(onClickGacha);
    // Must come before the view is set up: the view gets a pointer to the model and the
    // macaronData that init fills.
    page->init(Core::Manager::DataManager::Instance().GetMissions());
    if (page->view) {
        page->view->SetModel(&page->model);
        // Set before Init and the state call below, so that the listener also hears the first
        // state.
        page->view->onPageState = std::move(onPageState);
        page->view->Init(page->macaronData);
        // Nothing waits for the page on opening, hence no callback; finishClear makes the same
        // call with one.
        page->view->SetEventFinishedImageEnabled(nullptr);
    }
    return page;
}

void UIEventMacaronController::init(App::ClientData::Missions& missions) {
    Core::Manager::DataManager::Instance().Tutorial().IsTutorialStagePlaying = false;
    model.Init(missions);
    // The result is popped only when a mission set from before the play is kept and the live set
    // holds a response; otherwise clearMission is emptied and the data is built from the live set
    // alone.
    auto& live = missions.EventMacaron();
    // The play's result shows once: a page built later shows the current mission only.
    clearMission = missions.CacheEventMacaron && live.HasResponse() ? live.PopResponse(true) : std::nullopt;
    macaronData = Macaron::MacaronMissionDataBuilder::Build(live, clearMission, Macaron::MacaronRewardLines::FromMaster());
}

void UIEventMacaronController::PlayClear(App::ClientData::Missions& missions, std::function<void()> finish) {
    if (!missions.CacheEventMacaron) {
        Extensions::ActionExtension::SafeCall(finish);
        return;
    }
    // Compares the set kept from before the play with the live one. Only CountUp goes on to the
    // animation; in the other cases finish runs at once and clearFinish stays untouched.
    switch (Macaron::AfterPlayOf(*missions.CacheEventMacaron, missions.EventMacaron())) {
        case Macaron::MacaronAfterPlay::BonusStage:
        case Macaron::MacaronAfterPlay::ClearFinish:
            Extensions::ActionExtension::SafeCall(finish);
            return;
        case Macaron::MacaronAfterPlay::CountUp:
            break;
    }
    // Kept until finishClear, since the count-up, the next button and the popups all come in
    // between.
    clearFinish = std::move(finish);
    model.UpdateMissions(missions.EventMacaron());
    if (view) {
        view->PlayGuageAnim();
    } else {
        // Without a view there is no next button to tap, so the sequence moves on by itself and
        // finish is still reached.
        OnClickNext();
    }
}

void UIEventMacaronController::PlayPreparation(bool shown) {
    preparationShown = shown;
    if (view) {
        view->PlayPreparation(shown);
    }
}

void UIEventMacaronController::OnClickSkip() {
    if (view) {
        view->OnClickSkip();
    }
}

void UIEventMacaronController::OnClickNext() {
    auto& missions = Core::Manager::DataManager::Instance().GetMissions();
    // With no result or no cleared mission there is nothing to hand out, so the popups are
    // skipped.
    if (!clearMission || !Macaron::MacaronRewardGetRows::AnyCleared(*clearMission)) {
        finishClear();
    } else {
        ShowRewardPopups(Macaron::MacaronRewardGetRows::Build(*clearMission, missions.EventMacaron().RewardList(),
                                                              Macaron::MacaronRewardLines::FromMaster()));
    }
    if (view) {
        view->ActivityHideObject(false);
    }
    // Comes after the rows are built from the live missions. The page's own clearMission is not
    // touched by it.
    missions.CacheClear();
}

void UIEventMacaronController::ShowRewardPopups(Macaron::MacaronRewardGetRows rows) {
    UIPopupEventRewardGetController::Open(
        rows.rewards, [self = Engine::Ref<UIEventMacaronController>(this), extras = std::move(rows.extras)] {
            if (self) {
                self->openExtraRewardPopup(extras, 0);
            }
        });
}

// Shows one extra and calls itself with the next index when that popup closes. With two extras,
// next runs 0, 1, 2, and at 2 it ends in finishClear; with an empty list it ends there at once.
void UIEventMacaronController::openExtraRewardPopup(std::vector<Macaron::SpRewardGetRow> extras, std::size_t next) {
    if (next >= extras.size()) {
        finishClear();
        return;
    }
    // Copied out because the list itself is moved into the closing callback in the same call.
    const Macaron::SpRewardGetRow shown = extras[next];
    UIPopupEventSPRewardGetController::Open(
        shown, [self = Engine::Ref<UIEventMacaronController>(this), extras = std::move(extras), next]() mutable {
            if (self) {
                self->openExtraRewardPopup(std::move(extras), next + 1);
            }
        });
}

void UIEventMacaronController::finishClear() {
    if (view) {
        view->SetEventFinishedImageEnabled(clearFinish);
    } else {
        Extensions::ActionExtension::SafeCall(clearFinish);
    }
}

void UIEventMacaronController::OnClickRanking() {
    if (rankingPopup) {
        return;
    }
    // Each visit starts with an empty cache and so asks the server anew; within the visit, going
    // back to a part reuses its answer.
    rankingCache.Clear();
    GetRankingData(0);
}

void UIEventMacaronController::GetRankingData(std::int32_t part) {
    // Set before the answer comes, so ShownRanking finds nothing while a new part is still being
    // fetched.
    periodPart = part;
    if (const auto* kept = rankingCache.Find(part)) {
        onRankingAnswer(part, *kept);
        return;
    }
    Data::Service::Event::MacaronEventService::GetRanking(
        part,
        [self = Engine::Ref<UIEventMacaronController>(this),
         part](const std::optional<Macaron::MacaronRankingCache::Answer>& answer) {
            // An empty answer changes nothing: an open popup keeps the part it showed.
            if (self && answer) {
                self->onRankingAnswer(part, *answer);
            }
        },
        nullptr);
}

void UIEventMacaronController::onRankingAnswer(std::int32_t part, const Macaron::MacaronRankingCache::Answer& answer) {
    const auto& kept = rankingCache.Store(part, answer);
    // The first answer of a visit opens the popup; later ones, for other parts, refill it.
    if (rankingPopup) {
        rankingPopup->UpdateScrollView(kept);
        return;
    }
    rankingPopup = Ranking::UIMacaronRankingController::Open(this, kept, [self = Engine::Ref<UIEventMacaronController>(this)] {
        if (self) {
            // Lets the ranking button work again, as OnClickRanking returns early while this is
            // set.
            self->rankingPopup = nullptr;
        }
    });
}

void UIEventMacaronController::OnClickGacha() {
    Extensions::ActionExtension::SafeCall(onClickGacha);
}

void UIEventMacaronController::OnClickMacaronBonusChallenge() {
    Extensions::ActionExtension::SafeCall(BonusChallenge);
    if (!view) {
        return;
    }
    // Read after BonusChallenge has run, so the panel shows the stage data as that callback left
    // it.
    const auto& bonus = Core::Manager::DataManager::Instance().EventMacaronBonusStageData;
    const auto lines = Macaron::MacaronRewardLines::FromMaster();
    // Only the first line of the reward is shown; a reward without lines gives 0 for item, card
    // and number.
    const auto* line = lines.FirstLine(bonus.rewardId);
    view->setBonusStageUIMission(bonus.missionTitle, bonus.missionId, line ? line->itemMstId : 0,
                                 line ? line->cardMstId : 0, line ? line->num : 0);
}

void UIEventMacaronController::OnClickChanceTimeSchedule() {
    UIPopupEventChanceStartConfirmController::Open(ChanceTimeStart);
}

}  // namespace Brevant::Scenes::Events
