/*
 * Drives the missions page and the chain of follow-ups after the star animation. Create gathers
 * the play's data into a model, and init hands it to the view, which places the widget and starts
 * its animation. When the star animation ends, control passes from the header's star value to the
 * reward page, the unlock tutorial and the secret mission popup, each step starting the next
 * through a callback. Every path must reach showSecretMissionPopup, since that is where
 * isPopupProccessing is cleared, and until then OnClickClose does nothing. After the close the
 * view moves out and EventOnEnd runs.
 */
#include "scenes/result/missions/UIMissionsController.h"

#include <string_view>
#include <utility>

#include "engine/core/WholeNumber.h"
#include "framework/input/TouchManager.h"
#include "player/DataManager.h"
#include "player/PlayerRequests.h"
#include "player/tutorial/TutorialPopup.h"
#include "scenes/result/missions/PopUpSecretMissionOpenController.h"
#include "scenes/result/missions/UIMissionStarRewardController.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/StageMasters.h"

namespace Brevant::Scenes::GameResult::Missions {
namespace {

using Core::Manager::DataManager;
using TutorialPopup = App::ClientData::TutorialPopup;
namespace Master = Data::TypeMap::MasterData;

// A configured star total; none when the row is missing or not a number.
std::optional<std::int32_t> configuredStars(std::string_view name) {
    const auto row =
        Master::BrevantConfigMstExtension::GetByName(Master::MemberMasterTables::Current().configs, name);
    // An empty result never equals a star total, so a missing or unreadable row simply unlocks
    // nothing in unlockTutorialFor.
    return row ? Engine::WholeNumber<std::int32_t>(row->configData) : std::nullopt;
}

bool hasExtraMissions() {
    return !Core::Manager::MasterDBManager::Instance()
                .Get<Master::MissionExtraMstTable>()
                .GetAllList()
                .empty();
}

// The unlock tutorial of a new star total that equals a configured one.
std::optional<TutorialPopup> unlockTutorialFor(std::int32_t stars) {
    // The match is exact: a row of 12 answers a total of 12, not 13. The first match wins, so when
    // two rows hold the same total the earlier check decides and one tutorial at most is opened.
    if (configuredStars("release_EventMode") == stars) {
        return TutorialPopup::TutorialOpenEventResult;
    }
    if (configuredStars("release_ScoreMode") == stars) {
        return TutorialPopup::TutorialOpenSocreAttackResult;
    }
    // The extra missions need entries in their master table as well; with an empty table the
    // matching total opens no tutorial.
    if (configuredStars("release_ExtraMissionMode") == stars && hasExtraMissions()) {
        return TutorialPopup::TutorialOpenExtraMissionResult;
    }
    return std::nullopt;
}

}  // namespace

UIMissionsController* UIMissionsController::Create(
    Engine::Ref<UI::UIHeaderController> header, std::shared_ptr<App::GameResult::GameResult> result,
    std::shared_ptr<App::GameResult::Score> score, App::GameResult::Missions missions,
    OpenedList openSecretMission, bool isSecret,
    std::optional<GameResultRes::ScoreAttackResult> scoreAttack) {
    auto* controller = instantiate<UIMissionsController>(PrefabPath, SortingPriority);
    if (!controller || !result) {
        return controller;
    }
    auto filled = std::make_shared<UIMissionsModel>();
    filled->Result = result;
    filled->Missions = std::move(missions);
    filled->GameMode = result->GameMode;
    filled->OpenSecretMission = std::move(openSecretMission);
    filled->IsSecret = isSecret;
    filled->Score = std::move(score);
    filled->ScoreAttack = std::move(scoreAttack);
    filled->MemberList = result->Members;
    filled->HelperMember = result->Helper;
    if (const auto* stage = result->Stage()) {
        filled->Stage = *stage;
    }
    // These moves come last because the lines above still read result; the model already holds its
    // own shared reference to it.
    controller->uiHeader = std::move(header);
    controller->result = std::move(result);
    controller->init(std::move(filled));
    return controller;
}

void UIMissionsController::init(std::shared_ptr<UIMissionsModel> filled) {
    model = std::move(filled);
    view->Init(model);
    // Must follow the view's Init: the callback is stored on the stage widget, which Init creates.
    // In a mode without a stage widget it is dropped and the follow-up chain does not start.
    view->OnEndStarAnim([self = Engine::Ref<UIMissionsController>(this)] {
        if (self) {
            self->onEndStarAnim();
        }
    });
    // Also read after Init. While this is true the page refuses to close, and the end of the
    // follow-up chain clears it.
    isPopupProccessing = view->IsNotifyEndAnim();
    isOpenSecretMission = false;
    StartRoutine(skipWatcher(Engine::Ref<UIMissionsController>(this)));
}

// Unlike the star reward page's watcher, this one keeps running after a touch, so each further
// touch during the animation asks for a skip again. It ends when the view stops tweening.
Engine::Routine UIMissionsController::skipWatcher(Engine::Ref<UIMissionsController> self) {
    while (self && self->view && self->view->IsTweening()) {
        if (Core::Manager::TouchManager::Ended()) {
            self->view->SkipAnim();
        }
        co_yield nullptr;
    }
}

void UIMissionsController::onEndStarAnim() {
    // A skip replays the clear, whose coin lands again: the follow-ups come once.
    if (isStarFollowUpStarted) {
        return;
    }
    isStarFollowUpStarted = true;
    if (uiHeader) {
        // The header gets the play's new total directly, before any follow-up covers the page.
        uiHeader->UpdateDisplayingStarValueDirectly(result->Star());
    }
    openStarUpView();
}

void UIMissionsController::openStarUpView() {
    const auto* rewards = result->StarUpRewardItem();
    auto next = [self = Engine::Ref<UIMissionsController>(this)] {
        if (self) {
            self->openTutorialPopup();
        }
    };
    // The reward page opens only for a non-empty list, and its close then runs next. When Create
    // yields no page the condition fails and next runs here instead, so the chain goes on either
    // way; next is passed as a copy and stays usable.
    if (rewards && !rewards->empty() &&
        StarReward::UIMissionStarRewardController::Create(
            result, [] {}, next)) {
        return;
    }
    next();
}

void UIMissionsController::openTutorialPopup() {
    const std::int32_t stars = result->Star();
    auto& data = DataManager::Instance();
    // A tutorial is considered only when the play's total is above the one stored for the user.
    // With 10 stored and 12 reached the unlock rows are looked up; with 12 stored they are not.
    const auto tutorial = data.User().Star >= stars ? std::nullopt : unlockTutorialFor(stars);
    // A tutorial that cannot open would never call back and the page could never close.
    if (!tutorial || App::ClientData::Tutorial::IsOpend() ||
        !App::ClientData::PlayerRequests::Current().openTutorialHelp) {
        showSecretMissionPopup();
        return;
    }
    data.Tutorial().OpenTutorialDialog(*tutorial, [self = Engine::Ref<UIMissionsController>(this)] {
        if (self) {
            self->showSecretMissionPopup();
        }
    });
}

// Last step of the chain. isOpenSecretMission lets the popup open once; with nothing to show the
// page is released at once, otherwise when the popup calls back.
void UIMissionsController::showSecretMissionPopup() {
    if (isOpenSecretMission) {
        return;
    }
    if (model->OpenSecretMission.empty()) {
        isPopupProccessing = false;
        return;
    }
    isOpenSecretMission = true;
    const auto* popup = Secret::PopUpSecretMissionOpenController::Open(
        model->OpenSecretMission, [self = Engine::Ref<UIMissionsController>(this)] {
            if (self) {
                self->isPopupProccessing = false;
            }
        });
    // A popup that did not open will not call back, so the page is released here.
    if (!popup) {
        isPopupProccessing = false;
    }
}

void UIMissionsController::OnClickClose() {
    // Both conditions are needed: the view's animation can be over while a follow-up popup is
    // still open or about to come.
    if (view->IsTweening() || isPopupProccessing) {
        return;
    }
    view->MoveOut([self = Engine::Ref<UIMissionsController>(this)] {
        if (self && self->EventOnEnd) {
            self->EventOnEnd();
        }
    });
}

}  // namespace Brevant::Scenes::GameResult::Missions
