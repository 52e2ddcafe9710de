/*
 * Fills a banner's widgets from one draw record and passes presses on with that record.
 * UpdateDisplay must run before a press has any effect, and widgets that are not linked are
 * skipped.
 */
#include "scenes/draws/shared/banner/GachaBannerBase.h"

#include "foundation/extensions/LongExtension.h"
#include "foundation/presentation/RootObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "scenes/draws/shared/GachaHoldings.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Gacha {

using Localizer::LocalizeUtil;

// The date pattern and the sentence around the parts are localized, while the time is always in
// 24-hour form, such as 09:05.
std::string GachaBannerBase::LimitText(Solvane::DateTime endTime) {
    const std::string date = endTime.ToString(LocalizeUtil::GetString("Common_yyMMdd"));
    return LocalizeUtil::GetString("Gacha_0000", date, Common::Utility::DateUtil::GetWeekName(endTime),
                                   endTime.ToString("HH:mm"));
}

// The balance is limited before it is grouped, so separators do not count towards the seven
// digits.
std::string GachaBannerBase::PointText(std::int32_t points) {
    return Extensions::LongExtension::ToCammaSeparated(
        static_cast<std::int64_t>(Common::Utility::RootObject::MaxIntFigure(points, PointFigures)));
}

void GachaBannerBase::UpdateDisplay(const Record& record) {
    // Only the address is kept: the record must neither move nor be freed while the banner can be
    // pressed.
    gachaRecord = &record;
    if (bannerImage) {
        bannerImage->ReplaceTexture(textureType(), record.GachaId());
    }
    const std::string limit = LimitText(record.EndTime());
    UI::SetTextIfPresent(gachaLimit, limit);
    UI::SetActiveIfPresent(objPointBlock, record.IsDisplayPoint());
    if (record.IsDisplayPoint()) {
        UI::SetTextIfPresent(textPointName, record.DisplayPointName() + ":");
        UI::SetTextIfPresent(textPoint, PointText(record.DisplayPointBalance()));
        UI::SetTextIfPresent(textPointLimit, limit);
        if (imagePoint) {
            imagePoint->ReplaceTexture(UI::TextureType::ItemIcon, record.ImageId());
        }
    }
    UI::SetActiveIfPresent(objTicket, record.IsTicket());
    if (record.IsTicket()) {
        // Only a ticket draw decides here whether its end time shows; other draws leave the block
        // as it was.
        UI::SetActiveIfPresent(objLimitBlock, record.DisplayTime());
        ticketId = record.TicketItemId();
        if (imageTicket) {
            imageTicket->ReplaceTexture(UI::TextureType::ItemIcon, ticketId);
        }
        UI::SetTextIfPresent(textTicketNum, std::to_string(HeldItems(ticketId)));
    }
}

void GachaBannerBase::OnClickBanner() {
    if (onClickBanner && gachaRecord) {
        onClickBanner(*gachaRecord);
    }
}

}  // namespace Brevant::Scenes::Gacha
