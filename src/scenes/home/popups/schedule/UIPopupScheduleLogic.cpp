/*
 * Turns schedule rows into display entries. The type picks which query runs over the schedule
 * table, each returned row is looked up in the stage table by its stage id, and those kept get a
 * title, a date range and the id that the list later uses for the picture.
 */
#include "scenes/home/popups/schedule/UIPopupScheduleLogic.h"

#include "foundation/text/LocalizeUtil.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/queries/MissionMstTableExtension.h"

namespace Brevant::Scenes::Home {
namespace {

using namespace Data::TypeMap::MasterData;

}  // namespace

UIPopupScheduleLogic::UIPopupScheduleLogic()
    : UIPopupScheduleLogic(Core::Manager::MasterDBManager::Instance().Get<ScheduleMstTable>()) {}

// Only a reference is kept, so the table passed in must outlive this object.
UIPopupScheduleLogic::UIPopupScheduleLogic(const ScheduleMstTable& schedules) : scheduleMstTable(schedules) {}

std::vector<UIPopupScheduleLogic::ClassData> UIPopupScheduleLogic::CreateScheduleList(ScheduleType type) const {
    const auto rows = type == ScheduleType::Now ? MissionMstTableExtension::GetCurrentScheduledList(scheduleMstTable)
                                                : MissionMstTableExtension::GetFutureScheduledList(scheduleMstTable);
    const auto& stages = Core::Manager::MasterDBManager::Instance().Get<StageMstTable>();
    const std::string format = Localizer::LocalizeUtil::GetString(DateFormatKey);
    std::vector<ClassData> list;
    for (const ScheduleMst* row : rows) {
        const auto stage = stages.GetSingleData(row->stageMstId);
        // Drops a row whose id has no stage, which would leave no name to show, and one whose
        // hasStoped is anything but 0.
        if (!stage || stage->hasStoped != 0) {
            continue;
        }
        ClassData entry;
        entry.StageID = row->stageMstId;
        entry.Limit = row->seasonStartTime.ToString(format) + "～" + row->seasonEndTime.ToString(format);
        // the stage row's own name: a scheduled stage that no mission names has no music, and its row would
        // show no title
        entry.MusicTitle = stage->stageName;
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace Brevant::Scenes::Home
