/*
 * Turns a page kind and number into a catalog key, fills the catalog's text with the kind's
 * arguments and hands the result to the bound web address function. Path and NotificationPath stop
 * before that last step, while Address and NotificationAddress add it. Titles come from the
 * catalog too, without the web address.
 */
#include "ui/popup/UIPopupWebviewLogic.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/wire/DorroUserInfo.h"

namespace Brevant::UI {
namespace {

using URLType = UIPopupWebviewLogic::URLType;
using Format = Solvane::CompositeFormat;

// The binding is kept in session state and not in a static, so it belongs to whichever session is
// current when BindWebUrl runs.
struct WebUrlState {
    UIPopupWebviewLogic::WebUrl webUrl;
};

UIPopupWebviewLogic::WebUrl& webUrl() {
    return Engine::Session::Current().Get<WebUrlState>().webUrl;
}

std::int32_t number(URLType type) {
    return static_cast<std::int32_t>(type);
}

// The help's detail pages are named by their type; only the transfer's has a page.
std::string helpDetailName(std::int64_t type) {
    return type == static_cast<std::int64_t>(Define::GameDefine::HelpDetailType::Migration) ? "backup" : "";
}

}  // namespace

void UIPopupWebviewLogic::BindWebUrl(WebUrl bound) {
    webUrl() = std::move(bound);
}

std::string UIPopupWebviewLogic::Address(URLType type, std::int64_t id) {
    return onWeb(Path(type, id));
}

std::string UIPopupWebviewLogic::NotificationAddress(NotificationType tab) {
    return onWeb(NotificationPath(tab));
}

std::string UIPopupWebviewLogic::Path(URLType type, std::int64_t id) {
    switch (type) {
        case URLType::Notification:
            // The plain notification kind opens on the Service tab; id is not used here.
            return NotificationPath(NotificationType::Service);
        case URLType::HelpDetail:
            return path(type, [id](const std::string& format) { return Format::Format(format, helpDetailName(id)); });
        case URLType::Help:
        case URLType::HelpList:
            return path(type, [](const std::string& format) { return Format::Format(format); });
        case URLType::Legal:
        case URLType::NotificationDetail:
            break;
    }
    // Legal pages and single notices take the number itself as their one argument.
    return path(type, [id](const std::string& format) { return Format::Format(format, id); });
}

std::string UIPopupWebviewLogic::NotificationPath(NotificationType tab) {
    return path(URLType::Notification, [tab](const std::string& format) {
        return Format::Format(format, Solvane::Http::DorroUserInfo::UserId(), PlatformType,
                              static_cast<std::int32_t>(tab));
    });
}

std::string UIPopupWebviewLogic::Title(URLType type, std::int64_t id) {
    if (type == URLType::Legal) {
        // The number is padded to four digits: id 3 looks up UrlLegalName_0003, so each legal page
        // has a title key of its own.
        return Localizer::LocalizeUtil::GetString(Format::Format("UrlLegalName_{0:0000}", id));
    }
    // A help detail page goes under the help's title.
    const URLType titled = type == URLType::HelpDetail ? URLType::Help : type;
    return Localizer::LocalizeUtil::GetString(Format::Format("UrlName_{0:0000}", number(titled)));
}

std::string UIPopupWebviewLogic::path(URLType type, const std::function<std::string(const std::string&)>& fill) {
    const std::string key = Format::Format("Url_{0:0000}", number(type));
    // A failed fill is turned into an empty path here, so callers get no exception for it, and
    // onWeb passes the empty path on.
    try {
        return fill(Localizer::LocalizeUtil::GetString(key));
    } catch (const std::invalid_argument&) {
        Debug::LogError("Web view: the page path of " + key + " does not take its arguments");
        return {};
    }
}

std::string UIPopupWebviewLogic::onWeb(const std::string& path) {
    const WebUrl& bound = webUrl();
    // An empty path skips the bound function, so it stays empty and the controller can tell from
    // it that there is nothing to load.
    return path.empty() || !bound ? path : bound(path);
}

}  // namespace Brevant::UI
