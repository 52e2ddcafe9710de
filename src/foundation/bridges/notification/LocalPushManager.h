#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "foundation/bridges/notification/LocalNotificationData.h"
#include "foundation/locator/SingletonComponent.h"
#include "foundation/records/EnumNames.h"
#include "foundation/time/DateTime.h"

namespace Brevant::Core::Manager {

// The game's local notices: each id has one notice template, scheduled a number of seconds from now and
// cancelled by id. Scheduling an id again replaces its pending notice.
class LocalPushManager : public Solvane::Common::SingletonComponent<LocalPushManager> {
public:
    enum class LocalNotificationId : std::int32_t { HeartFullRecoverNotificationId = 0 };

    struct LocalNotificationFactory {
        struct LocalNotificationElement {
            Solvane::LocalNotification::LocalNotificationInfo Info;
            // When the notice was last scheduled for.
            Solvane::DateTime LaunchTime;
        };
    };

    using Bytes = std::vector<std::uint8_t>;

    static void AddLocalNotification(LocalNotificationId id, std::int32_t relativeSecond);
    // Nothing happens for an id without a notice.
    static void RemoveLocalNotification(LocalNotificationId id);
    static void RemoveAllLocalNotifications();
    // The notice of id set to show relativeSecont seconds from now, as one packed notification list; none
    // for an id without a notice.
    static std::optional<Bytes> SubscribeLocalNotification(LocalNotificationId id,
                                                           std::int32_t relativeSecont);
    // The template of id, now carrying the new time; none for an id without a notice.
    static const Solvane::LocalNotification::LocalNotificationInfo* CreateLocalNotificationInfo(
        LocalNotificationId id, std::int32_t relativeSeconds);

    std::map<LocalNotificationId, LocalNotificationFactory::LocalNotificationElement> localNotificationMap;

protected:
    void OnCreate() override;

private:
    static void staticSetUp();
    // The map, built on its first use.
    static std::map<LocalNotificationId, LocalNotificationFactory::LocalNotificationElement>& notices();
};

}  // namespace Brevant::Core::Manager

SOLVANE_ENUM_NAMES(Brevant::Core::Manager::LocalPushManager::LocalNotificationId,
                   HeartFullRecoverNotificationId);
