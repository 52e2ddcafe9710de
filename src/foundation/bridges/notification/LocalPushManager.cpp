/*
 * Schedules and cancels the game's notices from a map of templates, one per id. Scheduling cancels
 * the pending notice, stamps the template with the new time, packs it to bytes and unpacks those
 * into a separate list for LocalNotificationManager. The map lives in the singleton and is filled
 * on first use. Before LocalNotificationManager is reached, staticSetUp has to bind the
 * notification config, since creating that manager reads it.
 */
#include "foundation/bridges/notification/LocalPushManager.h"

#include <memory>
#include <string>

#include "foundation/bridges/notification/LocalNotificationManager.h"
#include "foundation/config/LocalNotificationConfigDefault.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/locator/StaticSetUp.h"
#include "foundation/log/Debug.h"
#include "foundation/records/MsgPackSerializer.h"
#include "foundation/time/DateUtil.h"

namespace Brevant::Core::Manager {
namespace {

using Solvane::LocalNotification::LocalNotificationData;
using Solvane::LocalNotification::LocalNotificationInfo;

// The enumerator's name is the id the plugin knows the notice by, both to schedule and to cancel.
// Renaming an enumerator would leave notices scheduled under the old name out of reach of
// RemoveLocalNotification.
std::string nameOf(LocalPushManager::LocalNotificationId id) {
    return std::string(Solvane::EnumName(id).value_or(""));
}

// The time is left at 0 here and filled in by CreateLocalNotificationInfo. The empty title reaches
// the plugin as a single space, put there by LocalNotificationAndroid.
LocalNotificationInfo heartFullNotice() {
    LocalNotificationInfo info;
    info.id = nameOf(LocalPushManager::LocalNotificationId::HeartFullRecoverNotificationId);
    info.title = "";
    info.body = "ハートが全回復しました。";
    info.sound = "default";
    info.s_icon = "brevant_push_small";
    info.l_icon = "brevant_push_large";
    info.action = "HeartFull";
    return info;
}

}  // namespace

void LocalPushManager::staticSetUp() {
    Solvane::Common::StaticSetUp<LocalPushManager>::Ensure([] {
        Solvane::Common::DefaultContainer::Bind<Solvane::LocalNotification::ILocalNotificationConfig>(
            std::make_shared<Solvane::LocalNotification::LocalNotificationConfigDefault>());
    });
}

void LocalPushManager::OnCreate() {
    staticSetUp();
    SingletonComponent::OnCreate();
}

std::map<LocalPushManager::LocalNotificationId,
         LocalPushManager::LocalNotificationFactory::LocalNotificationElement>&
LocalPushManager::notices() {
    // Comes before Instance, so that the config is bound whichever static method is called first.
    staticSetUp();
    auto& map = Instance()->localNotificationMap;
    if (map.empty()) {
        // The default DateTime is a placeholder until the notice is first scheduled. A new id
        // needs its template added here, or every call for it ends without effect.
        map[LocalNotificationId::HeartFullRecoverNotificationId] = {heartFullNotice(), Solvane::DateTime()};
    }
    return map;
}

void LocalPushManager::AddLocalNotification(LocalNotificationId id, std::int32_t relativeSecond) {
    // Cancelling first is what makes a second call replace the pending notice. For an id without a
    // template this returns early, and the missing schedule below ends the call.
    RemoveLocalNotification(id);
    const std::optional<Bytes> schedule = SubscribeLocalNotification(id, relativeSecond);
    if (!schedule) {
        return;
    }
    // A copy of its own, so that the plugin never holds the template.
    auto data = Solvane::Http::MsgPackSerializer::Unpack<LocalNotificationData>(*schedule);
    Solvane::LocalNotification::LocalNotificationManager::Instance()->SetLocalNotification(std::move(data));
    Debug::Log("Notification Send ID : " + nameOf(id));
}

void LocalPushManager::RemoveLocalNotification(LocalNotificationId id) {
    auto& map = notices();
    if (!map.contains(id)) {
        return;
    }
    Solvane::LocalNotification::LocalNotificationManager::Instance()->RemoveLocalNotification(nameOf(id));
    Debug::Log("Notification Cancel ID : " + nameOf(id));
}

void LocalPushManager::RemoveAllLocalNotifications() {
    // This path does not go through notices, so it has to do the set-up itself. The templates stay
    // in the map and can be scheduled again.
    staticSetUp();
    Solvane::LocalNotification::LocalNotificationManager::Instance()->RemoveAllLocalNotifications();
}

std::optional<LocalPushManager::Bytes> LocalPushManager::SubscribeLocalNotification(
    LocalNotificationId id, std::int32_t relativeSecont) {
    const LocalNotificationInfo* info = CreateLocalNotificationInfo(id, relativeSecont);
    if (!info) {
        return std::nullopt;
    }
    LocalNotificationData data;
    // Copies the template into the list, so the packed bytes are unaffected by later changes to
    // it.
    data.localNotifications.push_back(*info);
    return Solvane::Http::MsgPackSerializer::Pack(data);
}

// The pointer leads into the map and the template is shared: the next call for the same id
// overwrites its time, so copy it to keep a schedule.
const LocalNotificationInfo* LocalPushManager::CreateLocalNotificationInfo(LocalNotificationId id,
                                                                           std::int32_t relativeSeconds) {
    auto& map = notices();
    auto found = map.find(id);
    if (found == map.end()) {
        return nullptr;
    }
    LocalNotificationFactory::LocalNotificationElement& element = found->second;
    // With 600 seconds at Unix time 1000000, LaunchTime is ten minutes from now and Info.time
    // becomes 1000600.
    element.LaunchTime = Solvane::DateTime::Now().AddSeconds(relativeSeconds);
    element.Info.time = Common::Utility::DateUtil::DateTimeToUnixTime(element.LaunchTime);
    return &element.Info;
}

}  // namespace Brevant::Core::Manager
