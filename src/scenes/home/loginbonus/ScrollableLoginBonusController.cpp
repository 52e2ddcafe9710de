/*
 * Runs one campaign's sheet from its record to its close. Run reads the master rows, hands them to
 * the logic and the view, then waits until isRequireClosed is set. The view reports back through
 * OnGotPresentEvent, which unlocks the close button and scrolling; a press on close then leads
 * through Close to that flag.
 */
#include "scenes/home/loginbonus/ScrollableLoginBonusController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "storage/master/MasterDBManager.h"
#include "ui/picture/ScreenShare.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {

using namespace Data::TypeMap::MasterData;

// The row is copied, so the result does not depend on the table's own storage.
std::shared_ptr<const LoginBonusMst> ScrollableLoginBonusController::CampaignOf(std::int32_t loginBonusMstId) {
    const auto rows = Core::Manager::MasterDBManager::Instance().Get<LoginBonusMstTable>().GetData(loginBonusMstId);
    return rows.size() > 0 ? std::make_shared<const LoginBonusMst>(*rows.front()) : nullptr;
}

LoginBonusRewardData ScrollableLoginBonusController::CreateRewardData(const Record& record, const Campaign* campaign) {
    LoginBonusRewardData data;
    const auto rows = Core::Manager::MasterDBManager::Instance().Get<LoginBonusRewardMstTable>().GetData(
        [id = record.loginBonusMstId](const LoginBonusRewardMst& row) { return row.loginBonusMstId == id; });
    for (const LoginBonusRewardMst* row : rows) {
        data.rewardList.push_back(*row);
    }
    // The table's order is not relied on; days with equal numbers keep the order they were read
    // in.
    std::stable_sort(data.rewardList.begin(), data.rewardList.end(),
                     [](const auto& a, const auto& b) { return a.serialNo < b.serialNo; });
    data.todaysSerial = record.serialNo;
    data.title = campaign ? campaign->bonusName : std::string();
    data.loginBonusID = record.loginBonusMstId;
    return data;
}

// The key ends in the id padded to eight digits: campaign 12 gives "ShareLoginBonus_00000012". A
// birthday campaign uses its birthday id instead.
std::string ScrollableLoginBonusController::ShareMessage(const Campaign& campaign) {
    const bool birthday = campaign.displayType == Campaign::DisplayTypeBirthday;
    return Localizer::LocalizeUtil::GetString(
        Solvane::CompositeFormat::Format(birthday ? ShareBirthdayLabel : ShareLabel,
                                         birthday ? campaign.birthdayPersonalMstId : campaign.loginBonusMstId));
}

// The routine is static and holds a Ref rather than this, so it can notice that the sheet was
// destroyed while it waited.
Engine::Routine ScrollableLoginBonusController::Run(Record record) {
    return run(Engine::Ref<ScrollableLoginBonusController>(this), record);
}

Engine::Routine ScrollableLoginBonusController::run(Engine::Ref<ScrollableLoginBonusController> self, Record record) {
    const std::shared_ptr<const Campaign> campaign = CampaignOf(record.loginBonusMstId);
    if (!campaign) {
        Engine::Log::Warning("The login bonus " + std::to_string(record.loginBonusMstId) +
                             " has no master row: its sheet is not shown");
        Engine::Destroy(self->GetSceneObject());
        co_return;
    }
    self->shareMessage = ShareMessage(*campaign);
    const LoginBonusRewardData data = CreateRewardData(record, campaign.get());
    self->context().Set(data);
    // With no cell for today and no pictures to wait for, this callback can run before Initialize
    // returns.
    self->view->Initialize(*campaign, data, [weak = self] {
        if (weak) {
            weak->OnGotPresentEvent();
        }
    });
    // A sheet destroyed from elsewhere also ends the wait, so self is tested before its flag.
    while (self && !self->isRequireClosed) {
        co_yield nullptr;
    }
}

void ScrollableLoginBonusController::OnGotPresentEvent() {
    if (closeButton) {
        closeButton->SetInteractable(true);
    }
    if (rect) {
        rect->SetEnabled(true);
    }
}

bool ScrollableLoginBonusController::IsClosable() const {
    return closeButton && closeButton->Interactable() && !isClosing;
}

void ScrollableLoginBonusController::OnCloseButtonClicked() {
    if (!IsClosable()) {
        return;
    }
    // Set before Close, so a second press during the closing is refused by IsClosable.
    isClosing = true;
    Close([self = Engine::Ref<ScrollableLoginBonusController>(this)] {
        if (self) {
            // The flag waits for Close to finish, so Run's caller goes on only after that.
            self->isRequireClosed = true;
        }
    });
}

void ScrollableLoginBonusController::OnSkipButtonclicked() {
    view->OnClickSkip();
}

void ScrollableLoginBonusController::OnTweetButtonClicked() {
    UI::ScreenShare::Post(shareMessage, [self = Engine::Ref<ScrollableLoginBonusController>(this)](bool success) {
        // Only the count is limited to once; the player may share again.
        if (self && success && !self->isShared) {
            self->isShared = true;
            Adjust::AdjustController::OnPostedGame();
        }
    });
}

}  // namespace Brevant::Scenes::Home
