/*
 * Keeps the top page in step with the latest list of open draws and passes the player's choices
 * on. Inittialize must come first, as it stores the owner and gives the banners their press
 * handler; UpdateView then swaps in a newer list. Both record the list's time, which goes along
 * with each chosen draw and is compared with the clock to detect a new day. Showing the page also
 * triggers the first-visit help.
 */
#include "scenes/draws/card/PageBrightwingTopController.h"

#include <memory>
#include <utility>
#include <vector>

#include "foundation/time/DateUtil.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/cards/CardSceneArgs.h"
#include "scenes/draws/card/SceneBrigthwingShopController.h"
#include "scenes/teamedit/SceneTeamEditArgs.h"
#include "services/calls/carddraw/CardGachaGetLimitDateItemListService.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

using Core::Manager::DataManager;
using Level = Core::Scene::SceneSwitch::SceneLevel;
using Target = TeamEdit::SceneTeamEditArgs::EPageTarget;
using Popup = App::ClientData::TutorialPopup;
using ContentType = Data::Record::ContentOpen::ContentOpenRecord::ContentType;

void switchTo(Level level, std::shared_ptr<Core::Scene::SceneArgs> args) {
    Core::Manager::ScreenTransitionManager::SwitchStart(level, 0, true, std::move(args));
}

}  // namespace

void PageBrightwingTopController::Inittialize(SceneBrigthwingShopController* owner, const OpenList& openList) {
    controller = Engine::Ref<SceneBrigthwingShopController>(owner);
    if (bannerManager) {
        // The handler does not capture the list's time: OnClickGacha reads the member when a
        // banner is pressed, so after UpdateView a press carries the newer value.
        bannerManager->Initialize(openList.cardGachaList, [self = Engine::Ref<PageBrightwingTopController>(this)](
                                                              const ListRecord& record) {
            if (self) {
                self->OnClickGacha(record);
            }
        });
    }
    getGachaListTime = openList.getListTime;
    requestLimitTickets();
}

void PageBrightwingTopController::requestLimitTickets() {
    // The callback captures nothing of the page and writes only to the player's data, so it can
    // arrive after the page has gone. A null answer leaves the stored tickets as they were.
    Data::Service::CardGacha::CardGachaGetLimitDateItemListService::GetGachaLimitDateItemListData(
        [](const auto& answer) {
            if (!answer) {
                return;
            }
            const auto& listed = answer->getLimitDateItemList.myTicketList;
            DataManager::Instance().User().SetLimitItemMyTicketList({listed.begin(), listed.end()});
        },
        nullptr);
}

void PageBrightwingTopController::UpdateView(const OpenList& openList) {
    getGachaListTime = openList.getListTime;
    if (bannerManager) {
        // No press handler is passed here; the banners get it in Inittialize alone.
        bannerManager->Reinitialize(openList.cardGachaList);
    }
}

bool PageBrightwingTopController::IsDateChanged(std::int32_t listTime, const Solvane::DateTime& now) {
    // Calendar days in Japan are compared, not elapsed time: a list from 23:50 is out of date at
    // 00:10, while one from 00:10 is still current at 23:50.
    return Common::Utility::DateUtil::IsOtherJapanDay(listTime, now);
}

bool PageBrightwingTopController::IsDateChanged() const {
    return IsDateChanged(getGachaListTime, Common::Utility::DateUtil::Now());
}

void PageBrightwingTopController::SetActive(bool active) {
    if (page) {
        page->SetActive(active);
    }
    // Runs on each activation, even without a page object; the notified check inside is what stops
    // the help from repeating.
    if (active) {
        showTutorialOpened();
    }
}

void PageBrightwingTopController::showTutorialOpened() {
    const auto& opened = DataManager::Instance().OpenedContents();
    constexpr auto type = static_cast<std::int32_t>(ContentType::TutorialBrightwingShop);
    if (!opened || opened->IsNotified(type)) {
        return;
    }
    DataManager::Instance().Tutorial().OpenTutorialDialog(Popup::TutorialBrightwingShop, true, [] {
        // The contents are fetched again because the reference taken above may no longer be valid
        // when this callback runs. Reporting here, not when the dialog is opened, leaves the
        // notice pending until the callback comes.
        if (const auto& contents = DataManager::Instance().OpenedContents()) {
            contents->Report(type, [] {}, nullptr);
        }
    });
}

void PageBrightwingTopController::OnClickGacha(const ListRecord& record) {
    // Without an owner a press does nothing. The four screen switches further down do not use the
    // owner and so do not depend on Inittialize.
    if (controller) {
        controller->OnGoToGacha(record, getGachaListTime);
    }
}

void PageBrightwingTopController::OnClickCollection() {
    if (controller) {
        controller->OnClickChangePage(SceneBrigthwingShopController::PageType::Collection);
    }
}

void PageBrightwingTopController::OnClickTeamEdit() {
    switchTo(Level::TeamEdit, std::make_shared<TeamEdit::SceneTeamEditArgs>(Target::IdolShop));
}

void PageBrightwingTopController::OnClickCardSell() {
    switchTo(Level::CardSell, std::make_shared<Cards::SceneCardSellController::Args>(Target::IdolShop));
}

void PageBrightwingTopController::OnClickCardStrength() {
    switchTo(Level::CardStrength, std::make_shared<Cards::SceneCardStrengthController::Args>(Target::IdolShop));
}

void PageBrightwingTopController::OnClickCardEvo() {
    switchTo(Level::CardEvolution, std::make_shared<Cards::SceneCardEvoController::Args>(Target::IdolShop));
}

void PageBrightwingTopController::OnClickHelp() {
    // Opens the same dialog as the first visit but with no callback, so reading the help by hand
    // does not report it as notified.
    DataManager::Instance().Tutorial().OpenTutorialDialog(Popup::TutorialBrightwingShop, false, nullptr);
}

}  // namespace Brevant::Scenes::BrightwingShop
