/*
 * Shows the rank from a finished event's ranking data as a notice. Create copies the template,
 * writes the rank into its view, frames it under the title from TitleOf and opens it, leaving
 * cleanup after a failure to HomeNoticeFrame.
 */
#include "scenes/home/popups/UIPopupEventRankingRewardController.h"

#include <utility>

#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/popups/HomeNoticeFrame.h"
#include "storage/master/EventMasterTables.h"

namespace Brevant::Scenes::Home {

std::string UIPopupEventRankingRewardController::TitleOf(std::int32_t eventId) {
    const auto cycle = Data::TypeMap::MasterData::EventMasterTables::Current().eventCycles.GetSingleData(
        [eventId](const Data::TypeMap::MasterData::EventCycleMst& row) { return row.eventId == eventId; });
    // An unknown event costs the notice only its title: Create still opens it with the rank.
    if (!cycle) {
        Debug::LogWarning("eventId[" + std::to_string(eventId) + "] is invalid!");
        return std::string();
    }
    return Localizer::LocalizeUtil::GetString(TitleKey, cycle->eventName);
}

UIPopupEventRankingRewardController* UIPopupEventRankingRewardController::Create(
    const Data::TypeMap::Basic::Everytime::EventRankingData& ranking, std::function<void()> onClose) {
    auto* popup = HomeNoticeFrame::Copy<UIPopupEventRankingRewardController>(
        PrefabPath, &UIPopupEventRankingRewardController::popupView, onClose);
    // Copy has already run onClose here, so running it again would advance the caller twice.
    if (!popup) {
        return nullptr;
    }
    popup->init();
    popup->popupView->ranking->SetText(Localizer::LocalizeUtil::GetString(RankKey, ranking.rank));
    // onClose is copied into the frame and not moved, because Open below still needs it in case
    // the layer refuses.
    auto frame = HomeNoticeFrame::Over(*popup->GetSceneObject(), TitleOf(ranking.eventId),
                                       UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly, onClose, true);
    if (!HomeNoticeFrame::Open(std::move(frame),
                               "the ranking of event " + std::to_string(ranking.eventId) + ": rank " +
                                   std::to_string(ranking.rank),
                               onClose)) {
        return nullptr;
    }
    return popup;
}

}  // namespace Brevant::Scenes::Home
