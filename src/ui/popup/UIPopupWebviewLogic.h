#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/defines/GameDefine.h"

namespace Brevant::UI {

// What the web view popup shows, worked out from the message catalog: a page's address (the catalog's
// path of its kind, "Url_{0:0000}", with the page's arguments put in, on the game server's web address)
// and its title.
class UIPopupWebviewLogic {
public:
    using URLType = Define::GameDefine::URLType;
    using WebUrl = std::function<std::string(std::string_view path)>;

    enum class NotificationType : std::int32_t { Service = 0, Management = 1 };
    // The platform's number in the notices' address.
    static constexpr const char* PlatformType = "2";

    // The game server's web address lies above the popups: the composition root binds it. Unbound, an
    // address is its path alone.
    static void BindWebUrl(WebUrl webUrl);

    // The page of a kind: a notice's id, a legal page's or help page's type as its number; empty, logged,
    // when the catalog's path does not take the page's arguments.
    static std::string Address(URLType type, std::int64_t id);
    static std::string Title(URLType type, std::int64_t id);
    // The notices of one tab for the player.
    static std::string NotificationAddress(NotificationType tab);
    // The page's path on the game's site, as the addresses above hold it.
    static std::string Path(URLType type, std::int64_t id);
    static std::string NotificationPath(NotificationType tab);

private:
    static std::string path(URLType type, const std::function<std::string(const std::string&)>& fill);
    static std::string onWeb(const std::string& path);
};

}  // namespace Brevant::UI
