/*
 * Gathers the members that boost the running event and opens a popup listing them. Open loads and
 * instantiates the contents, has init fill them, then hands them to the popup controller.
 * ReadMembers goes from the current event to its effect row, parses that row into member entries
 * and turns each into a display row for the view. Failures are logged and shorten the list, so the
 * popup can still open with no rows.
 */
#include "scenes/pregame/eventmember/UIPopupEventMemberController.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/prefs/TowerEventOption.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/EventEffectMstExtension.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::PreGame {
namespace {

using Data::TypeMap::MasterData::EventEffectMst;
using Data::TypeMap::MasterData::EventEffectMstExtension;

// No zero padding: the fifth of March gives "3/5".
std::string monthAndDay(const Solvane::DateTime& date) {
    return std::to_string(date.Month()) + "/" + std::to_string(date.Day());
}

}  // namespace

UIPopupEventMemberController::MemberList UIPopupEventMemberController::ReadMembers() {
    MemberList list;
    const auto& event = Core::Manager::DataManager::Instance().GetEventCycleMst();
    if (!event) {
        Debug::LogWarning("UIPopupEventMember: no event is running");
        return list;
    }
    list.eventId = event->eventId;
    list.eventType = static_cast<EventType>(event->eventType);
    std::int32_t area = 0;
    if (list.eventType == EventType::Tower) {
        area = Core::Manager::KvsManager::Instance()
                   .SafeGetDataSync<App::ClientData::Prefs::TowerEventOption>()
                   .LastPlayedAreaId;
    }
    // A row has to match the event and the area and be in its time range now. A tower event
    // therefore finds nothing if the area last played has no row of its own.
    const auto effects = Data::TypeMap::MasterData::EventMasterTables::Current().eventEffects.GetSingleData(
        [&list, area](const EventEffectMst& row) {
            return row.eventId == list.eventId && row.areaId == area &&
                   Common::Utility::DateUtil::IsRange(row.eventEffectStartTime, row.eventEffectEndTime);
        });
    if (!effects) {
        Debug::LogWarning("UIPopupEventMember: no effect row in force for the event " +
                          std::to_string(list.eventId) + " in the area " + std::to_string(area));
        return list;
    }
    const auto& personals = Data::TypeMap::MasterData::MemberMasterTables::Current().personals;
    for (const auto& effect : EventEffectMstExtension::parse(*effects)) {
        auto member = App::ClientData::MemberWraper::FromMst(effect.memberId, 1);
        // A member that cannot be resolved is skipped alone; the entries after it are still read.
        if (!member || !member->MemberMst()) {
            Debug::LogWarning("UIPopupEventMember: no member row " + std::to_string(effect.memberId));
            continue;
        }
        Row row;
        row.IsPickUp = effect.isPickup;
        row.Bonus = effect.effect;
        // The date comes from the effect row, not from the parsed entry, so the whole list shares
        // one date.
        row.LimitDate = monthAndDay(effects->eventEffectEndTime);
        if (const auto personal = personals.GetSingleData(member->PersonalMstId())) {
            row.OfficialNo = personal->officialNo;
        }
        row.EventType = list.eventType;
        row.Member = std::move(member);
        list.rows.push_back(std::move(row));
    }
    // Stable, so the parsed order holds within each group: A, B (pick-up), C, D (pick-up) becomes
    // B, D, A, C.
    std::stable_sort(list.rows.begin(), list.rows.end(),
                     [](const Row& a, const Row& b) { return a.IsPickUp && !b.IsPickUp; });
    return list;
}

UIPopupEventMemberController* UIPopupEventMemberController::Open() {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ContentPath);
    if (!content) {
        Debug::LogWarning(std::string("UIPopupEventMemberController: no ") + ContentPath);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupEventMemberController>();
    if (!popup) {
        // Nothing else holds the instance yet, so it is destroyed here.
        Engine::Destroy(contents);
        return nullptr;
    }
    popup->init();
    Brevant::UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString("PrefabEvent_0001");
    data.objPopupContents = contents;
    data.popupMode = Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    Brevant::UI::UIPopupController::Instance()->OpenPopup(std::move(data));
    return popup;
}

// Run once per instance: SetUI adds rows without removing earlier ones, so a second call would
// list the members twice.
void UIPopupEventMemberController::init() {
    const MemberList list = ReadMembers();
    if (view) {
        view->SetUI(list.rows, list.eventId, list.eventType);
    }
}

}  // namespace Brevant::Scenes::PreGame
