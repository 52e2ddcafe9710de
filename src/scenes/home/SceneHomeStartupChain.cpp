/*
 * Walks a home visit's start-up steps in a fixed order, from the weekly reward to the unlock
 * announcements, reading the visit's data and the player's stored data. A step with nothing to
 * show calls its successor directly; otherwise it hands the successor to its popup as the close
 * action. Those actions hold a shared pointer to the chain, so a waiting popup is what keeps it
 * alive, and they look at the scene before going on. The back-to-title flag and the configuration
 * rows belong to the scene and are reached through it.
 */
#include "scenes/home/SceneHomeStartupChain.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/tutorial/TutorialPopup.h"
#include "scenes/friends/shared/FriendInviteController.h"
#include "scenes/friends/shared/ProfileGetTitleController.h"
#include "scenes/home/OpenNoticeValue.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/home/popups/LoginBonusController.h"
#include "scenes/home/popups/UIPopupEventRankingRewardController.h"
#include "scenes/home/popups/UIPopupGachaPointChangeController.h"
#include "scenes/home/popups/UIPopupHelperRewardController.h"
#include "scenes/home/popups/UIPopupJewelPassGetController.h"
#include "scenes/social/managers/UserSearchUrlManager.h"
#include "services/basic/GetBasicDataFirst.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MissionMasterTables.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/dialogs/UIDialogRewardResult.h"

namespace Brevant::Scenes::Home {
namespace {

using Core::Manager::DataManager;
using ContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;
using Popup = App::ClientData::Tutorial::TutorialPopup;

constexpr const char* PeriodChangedKey = "PreGame_0030";

// An id without a master row gives an empty name, so the reward is still listed with its id and
// number.
std::string itemName(std::int32_t itemId) {
    const auto item = Data::TypeMap::MasterData::ItemMasterTables::Current().items.GetSingleData(itemId);
    return item ? item->itemName : std::string();
}

// False as well when there is no record of opened contents, so a missing record does not hide an
// announcement.
bool reported(ContentType type) {
    const auto& opened = DataManager::Instance().OpenedContents();
    return opened && opened->IsNotified(static_cast<std::int32_t>(type));
}

// The star count a content's configuration row asks for; a missing row unlocks nothing.
bool starsReach(Data::TypeMap::MasterData::BrevantConfigMstTable* configs, const char* configName) {
    // The scene's table pointer starts as null, so this test has to come before the lookup. With a
    // row of 30, a player with 30 stars passes and one with 29 does not.
    if (!configs) {
        return false;
    }
    const auto row = Data::TypeMap::MasterData::BrevantConfigMstExtension::GetByName(*configs, configName);
    return row && DataManager::Instance().User().Star >= row->ToInt();
}

// Shared by two announcements that ignore the configuration rows. Both can fall due in the same
// visit; the table's order then decides which one shows first.
bool tutorialStageEnded() {
    return DataManager::Instance().Tutorial().IsTutorialStageEnd;
}

// One announcement of a content that opened: when it is due, the dialog to show.
struct Unlock {
    // One id serves both ends: it is looked up to skip an announcement already made, and reported
    // once the dialog has closed. The two functions are plain pointers, so a row can hold only
    // lambdas that capture nothing.
    ContentType content;
    bool (*due)(Data::TypeMap::MasterData::BrevantConfigMstTable*);
    Popup (*popup)();
};

// The order of the rows is the order of the announcements, and showUnlocks resumes by index, so a
// new row's place decides when it shows. The popup is picked by a function, not stored, because
// the event row depends on whether an event is open at the moment its dialog is shown. The array's
// size has to follow the number of rows.
const std::array<Unlock, 6>& unlocks() {
    static const std::array<Unlock, 6> all{{
        {ContentType::ScoreAttack, [](auto* configs) { return starsReach(configs, "release_ScoreMode"); },
         [] { return Popup::TutorialOpenSocreAttackHome; }},
        {ContentType::EventMode, [](auto* configs) { return starsReach(configs, "release_EventMode"); },
         [] {
             return DataManager::Instance().IsOpenEvent() ? Popup::TutorialOpenEventHome
                                                          : Popup::TutorialOpenEventHomeNoOpen;
         }},
        {ContentType::ExtraMission,
         [](auto* configs) {
             return Data::TypeMap::MasterData::MissionMasterTables::Current().extraMissions.GetCount() > 0 &&
                    starsReach(configs, "release_ExtraMissionMode");
         },
         [] { return Popup::TutorialOpenExtraMissionHome; }},
        {ContentType::TutorialFollowHome,
         [](auto*) {
             const auto& flags = DataManager::Instance().SendHeartFlags();
             return flags && flags->IsExistSendableUser();
         },
         [] { return Popup::TutorialFollowHome; }},
        {ContentType::TutorialMissionAllClear, [](auto*) { return tutorialStageEnded(); },
         [] { return Popup::TutorialMissionAllClear; }},
        {ContentType::CrossVoice, [](auto*) { return tutorialStageEnded(); }, [] { return Popup::CrossVoice; }},
    }};
    return all;
}

}  // namespace

// The scene comes as a reference but is kept as an Engine::Ref, which the later steps test before
// they use it.
SceneHomeStartupChain::SceneHomeStartupChain(SceneHomeController& scene, std::shared_ptr<const Visit> visit,
                                             std::shared_ptr<OpenNoticeValue> notices, std::function<void()> onEnd)
    : scene(&scene), visit(std::move(visit)), notices(std::move(notices)), onEnd(std::move(onEnd)) {}

void SceneHomeStartupChain::Start(SceneHomeController& scene, std::shared_ptr<const Visit> visit,
                                  std::shared_ptr<OpenNoticeValue> notices, std::function<void()> onEnd) {
    // The constructor is private, so make_shared could not call it. The chain must already belong
    // to a shared_ptr before its first step, since then() calls shared_from_this().
    std::shared_ptr<SceneHomeStartupChain> chain(
        new SceneHomeStartupChain(scene, std::move(visit), std::move(notices), std::move(onEnd)));
    // When no step has anything to show, the whole chain, onEnd included, runs inside this call.
    // Otherwise the local pointer goes on return and the pending close action holds the chain.
    chain->showWeeklyReward();
}

std::function<void()> SceneHomeStartupChain::then(Step step) {
    // Capturing the shared pointer instead of this lets a popup outlive Start's caller. If the
    // scene has gone by the time the popup closes, the step is skipped and nothing further is
    // scheduled, which is how the chain ends.
    return [self = shared_from_this(), step] {
        if (self->scene) {
            ((*self).*step)();
        }
    };
}

void SceneHomeStartupChain::showWeeklyReward() {
    std::vector<Data::TypeMap::Basic::First::HighScoreRewardRecord> rewards;
    // The call fills the list that the rest of the step reads. The empty test also guards the
    // front() below, whose target score stands for all the rewards in the dialog.
    if (!DataManager::Instance().HasHighScoreReward(rewards) || rewards.empty()) {
        showHelperReward();
        return;
    }
    std::vector<UI::UIDialogRewardResultView::ItemData> items;
    for (const auto& reward : rewards) {
        UI::UIDialogRewardResultView::ItemData item;
        item.ItemId = reward.itemMstId;
        item.ItemNum = reward.num;
        item.ItemName = itemName(reward.itemMstId);
        items.push_back(std::move(item));
    }
    // Without its screen the reward is still the player's: the chain goes on.
    const std::function<void()> next = then(&SceneHomeStartupChain::showHelperReward);
    if (!UI::UIDialogRewardResult::Open(static_cast<std::uint64_t>(rewards.front().targetScore), items, next)) {
        next();
    }
}

void SceneHomeStartupChain::showHelperReward() {
    // The thanks may be absent, so they are tested before the count is read and before they are
    // dereferenced for the popup.
    if (!visit->helperThanks || visit->helperThanks->count < 1) {
        showJewelPass();
        return;
    }
    UIPopupHelperRewardController::Create(*visit->helperThanks, then(&SceneHomeStartupChain::showJewelPass));
}

void SceneHomeStartupChain::showJewelPass() {
    // Only the first entry of the list counts: it must have an issuingResult of 1, and a later
    // entry with 1 does not open the popup.
    if (visit->tundrelPassportList.empty() || visit->tundrelPassportList.front().issuingResult != 1) {
        showGachaPointChange();
        return;
    }
    UIPopupJewelPassGetController::Open(visit->tundrelPassportList.front(),
                                        then(&SceneHomeStartupChain::showGachaPointChange));
}

void SceneHomeStartupChain::showGachaPointChange() {
    const auto& exchange = visit->exchangeData;
    // The flag alone decides; the item and its number are not checked. The popup takes a list,
    // which here has exactly one item.
    if (!exchange.isExchange) {
        showLoginBonus();
        return;
    }
    UIPopupGachaPointChangeController::Item item;
    item.ItemId = exchange.itemMstId;
    item.ItemName = exchange.itemName;
    item.ItemNum = exchange.exchangeNum;
    UIPopupGachaPointChangeController::Open(exchange.pointName, {item}, then(&SceneHomeStartupChain::showLoginBonus));
}

void SceneHomeStartupChain::showLoginBonus() {
    if (visit->hasLoginBonus < 1) {
        checkScoreAttackPeriod();
        return;
    }
    // This step cannot use then(), because the bonus hands back a present count. The lambda
    // therefore repeats the scene test itself, and updates the page's present box before the next
    // step can open anything over it.
    LoginBonusController::Create()->Run([self = shared_from_this()](int presentCount) {
        if (!self->scene) {
            return;
        }
        if (self->scene->pageController) {
            self->scene->pageController->UpdatePresentBoxCount(presentCount);
        }
        self->checkScoreAttackPeriod();
    });
}

void SceneHomeStartupChain::checkScoreAttackPeriod() {
    // Set before the period check, so returning to the title is enabled whichever way the check
    // goes. No earlier step of the chain touches the flag.
    scene->SetIsEnableBackToTitle(true);
    if (DataManager::Instance().IsValidScoreAttackCycleMst()) {
        showEventRankingReward();
        return;
    }
    // No step is passed on here: closing the dialog logs out and then goes to the title, so onEnd
    // does not run for this visit.
    UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString(PeriodChangedKey), [] {
        Core::Manager::NetworkManager::Logout();
        Core::Manager::ScreenTransitionManager::ReturnTitleScene();
    });
}

void SceneHomeStartupChain::showEventRankingReward() {
    // Only the first ranking entry gets a popup, even when the visit brings several.
    if (visit->rankingData.empty()) {
        showNotice();
        return;
    }
    UIPopupEventRankingRewardController::Create(visit->rankingData.front(), then(&SceneHomeStartupChain::showNotice));
}

void SceneHomeStartupChain::showNotice() {
    // The notices run as a routine, so the scene has to start it; the chain only supplies the step
    // to take at its end.
    scene->StartRoutine(OpenNoticeValue::OpenNotice(notices, then(&SceneHomeStartupChain::showGetTitle)));
}

void SceneHomeStartupChain::showGetTitle() {
    if (visit->popTitles.empty()) {
        showSearchDialog();
        return;
    }
    if (auto* titles = Friends::ProfileGetTitleController::Open(visit->popTitles)) {
        // Open takes no close action, so the next step is attached to the popup it returns.
        titles->OnQuit = then(&SceneHomeStartupChain::showSearchDialog);
    }
}

void SceneHomeStartupChain::showSearchDialog() {
    using Social::UserSearchUrlManager;
    // The search id is cleared before the scene is tested, so an invitation is used up even if
    // Home has gone meanwhile and does not come back on the next visit. The same action serves
    // three ways out: no id, a closed popup and a popup that could not open.
    const auto next = [self = shared_from_this()] {
        UserSearchUrlManager::Clear();
        if (self->scene) {
            self->showUnlocks(0);
        }
    };
    if (!UserSearchUrlManager::HasSearchId()) {
        next();
        return;
    }
    if (auto* invite = Friends::FriendInviteController::Open(UserSearchUrlManager::UserSeearchId())) {
        invite->OnQuit = next;
        return;
    }
    // Without its popup the invitation is dropped rather than holding Home's start-up.
    next();
}

// Opens at most one dialog per call and returns; the rest of the table waits for that dialog's
// report. Example: called with 0 when row 0 is already reported and row 1 is due, it opens row 1,
// and a successful report calls it again with 2. Running past the last row ends the chain.
void SceneHomeStartupChain::showUnlocks(std::size_t from) {
    for (std::size_t index = from; index < unlocks().size(); ++index) {
        const Unlock& unlock = unlocks()[index];
        if (reported(unlock.content) || !unlock.due(scene->configMst)) {
            continue;
        }
        // Returning to the title is disabled while the announcement is open and enabled again as
        // soon as it closes, before the report is sent.
        scene->SetIsEnableBackToTitle(false);
        DataManager::Instance().Tutorial().OpenTutorialDialog(
            unlock.popup(), [self = shared_from_this(), index, content = unlock.content] {
                if (!self->scene) {
                    return;
                }
                self->scene->SetIsEnableBackToTitle(true);
                const auto& opened = DataManager::Instance().OpenedContents();
                if (!opened) {
                    return;
                }
                // The next announcement waits for the report to succeed. The null in the failure
                // place means a failed report continues nothing, so the remaining rows and onEnd
                // are left out for this visit.
                opened->Report(
                    static_cast<std::int32_t>(content),
                    [self, index] {
                        if (self->scene) {
                            self->showUnlocks(index + 1);
                        }
                    },
                    nullptr);
            });
        return;
    }
    // Reached only when the loop finds no further row due, including a call whose index is already
    // 6, the size of the table.
    Extensions::ActionExtension::SafeCall(onEnd);
}

}  // namespace Brevant::Scenes::Home
