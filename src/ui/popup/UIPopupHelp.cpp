#include "ui/popup/UIPopupHelp.h"

#include <algorithm>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

namespace {
namespace HelpPopups {

struct ShownHelp {
    std::vector<std::shared_ptr<UIPopupHelp>> popups;
};

std::vector<std::shared_ptr<UIPopupHelp>>& shown() {
    return Engine::Session::Current().Get<ShownHelp>().popups;
}

}  // namespace HelpPopups
}  // namespace

UIPopupHelp::UIPopupHelp(bool forceLook, std::vector<PageData> pages, std::function<void()> onQuit)
    : pages(std::move(pages)),
      onQuitCallback(std::move(onQuit)),
      forceLook(forceLook),
      lastPageSeen(this->pages.size() <= 1) {}

std::shared_ptr<UIPopupHelp> UIPopupHelp::OpenTutorial(bool forceLook, std::vector<PageData> pages,
                                                       std::function<void()> onQuit) {
    std::shared_ptr<UIPopupHelp> popup(new UIPopupHelp(forceLook, std::move(pages), std::move(onQuit)));
    HelpPopups::shown().push_back(popup);
    return popup;
}

const std::vector<std::shared_ptr<UIPopupHelp>>& UIPopupHelp::Shown() {
    return HelpPopups::shown();
}

void UIPopupHelp::OnClickNext() {
    if (pageIndex + 1 < pages.size()) {
        ++pageIndex;
    }
    lastPageSeen = lastPageSeen || pageIndex + 1 >= pages.size();
}

void UIPopupHelp::OnClickBack() {
    if (pageIndex > 0) {
        --pageIndex;
    }
}

void UIPopupHelp::onClickClose() {
    if (!CanClose()) {
        return;
    }
    auto& popups = HelpPopups::shown();
    const auto self =
        std::find_if(popups.begin(), popups.end(), [this](const auto& p) { return p.get() == this; });
    if (self == popups.end()) {
        return;
    }
    // The entry may be what keeps this popup alive; it goes only after the callback has been taken.
    auto onQuit = std::move(onQuitCallback);
    const std::shared_ptr<UIPopupHelp> keep = *self;
    popups.erase(self);
    Extensions::ActionExtension::SafeCall(onQuit);
}

}  // namespace Brevant::UI
